#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace bm {

/// A hash of everything that a job's result depends on.
class Fingerprint {
public:
    Fingerprint& Add(std::string_view bytes);
    Fingerprint& AddFile(const std::filesystem::path& file);
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 0xcbf29ce484222325;
};

/// Runs when an output is missing or the fingerprint differs from last time. It fails by throwing.
struct Job {
    std::vector<std::filesystem::path>
        outputs;  ///< Below `Bakery::baked`; their folders are made beforehand.
    Fingerprint inputs;
    std::function<void()> run;
};

/// Keeps the baked folder up to date with the assets.
class Bakery {
public:
    Bakery(std::filesystem::path assets, std::filesystem::path baked);

    const std::filesystem::path assets;
    const std::filesystem::path baked;

    /// Takes the baked folder for the rest of this process, waiting for any other bake of it. Refuses a
    /// folder that holds someone else's files, since they would be removed as leftovers.
    void Open() const;
    void Add(Job job);
    bool Makes(const std::filesystem::path& file) const { return claimed.contains(file); }
    /// Reports what `work` throws, once, and carries on: one bad file does not hold up the others.
    bool Try(const std::function<void()>& work);
    /// Runs the stale jobs among those added since the last call, in parallel.
    void RunJobs();
    /// Deletes the files that no job makes any more. The manifest, which the bake writes last, is kept.
    void RemoveLeftovers() const;
    /// Every file that the jobs make, in path order.
    const std::set<std::filesystem::path>& Products() const { return products; }
    bool HasFailed() const { return !errors.empty(); }

private:
    std::filesystem::path StampOf(const Job& job) const;
    void RunIfStale(const Job& job) const;

    std::vector<Job> jobs;
    std::set<std::filesystem::path> products;
    std::set<std::filesystem::path> claimed;  ///< The products, their stamps and the manifest.
    std::mutex errors_mutex;
    std::set<std::string> errors;
};

/// Calls `work` with 0 to count - 1 on all cores. Rethrows the failure with the lowest number.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

/// Runs a program, without a shell, and returns what it printed. Throws if it fails.
std::string RunProgram(std::vector<std::string> arguments);

}  // namespace bm
