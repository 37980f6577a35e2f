/*
 * Runs bake jobs whose inputs or outputs have changed and keeps a stamp for each, so that finished
 * work is skipped next time. Open claims the folder, Add collects jobs, RunJobs works through them
 * on several threads, and RemoveLeftovers deletes files that don't belong there. Jobs may run at
 * the same time, so one must not rely on another's output from the same round. The helpers at the
 * end spread work over threads and run outside programs.
 */
#include "bakery.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/files.h"
#include "engine/assets/manifest.h"

namespace bm {

namespace fs = std::filesystem;

// The folder of stamps, which also marks a folder as one that was baked.
constexpr std::string_view STAMPS = ".stamps";

Fingerprint& Fingerprint::Add(std::string_view bytes) {
    constexpr std::uint64_t PRIME = 0x100000001b3;
    // Each step works on the value so far, so the order of the additions matters. std::hash may
    // differ between standard libraries; other values only make jobs run again.
    value = (value ^ std::hash<std::string_view>()(bytes)) * PRIME;
    return *this;
}

Fingerprint& Fingerprint::AddFile(const fs::path& file) { return Add(ReadFile(file)); }

// MANIFEST_FILE is joined to this->baked, because the parameter of the same name has been moved
// from by then. The member baked must therefore be declared before claimed.
Bakery::Bakery(fs::path assets, fs::path baked)
    : assets(std::move(assets)), baked(std::move(baked)), claimed{this->baked / MANIFEST_FILE} {}

void Bakery::Open() const {
    // A folder that has files but no stamps is refused, as RemoveLeftovers could delete somebody's
    // own files there. A new or empty one is fine.
    if (!fs::exists(baked / STAMPS) && !FilesBelow(baked).empty()) {
        throw std::runtime_error(baked.string() + ": holds files that were not baked");
    }
    fs::create_directories(baked / STAMPS);
    // Waits while another process holds the lock. The descriptor stays open on purpose, since
    // closing it would let go of the lock, and O_CLOEXEC keeps it from programs started later.
    flock(open(baked.c_str(), O_RDONLY | O_CLOEXEC), LOCK_EX);
}

void Bakery::Add(Job job) {
    products.insert(job.outputs.begin(), job.outputs.end());
    claimed.insert(job.outputs.begin(), job.outputs.end());
    // The stamp is claimed along with the outputs, and before the job is moved away below.
    claimed.insert(StampOf(job));
    jobs.push_back(std::move(job));
}

bool Bakery::Try(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        const std::lock_guard lock(errors_mutex);
        // Several jobs can fail for the same reason, so a message is printed only the first time.
        // The lock is needed because jobs run on several threads.
        if (errors.insert(error.what()).second) fmt::print(stderr, "{}\n", error.what());
        return false;
    }
}

void Bakery::RunJobs() {
    // Try catches each job's exception, so one failure doesn't keep the others from running.
    InParallel(jobs.size(), [&](std::size_t i) { Try([&] { RunIfStale(jobs[i]); }); });
    jobs.clear();
}

void Bakery::RemoveLeftovers() const {
    for (const fs::path& file : FilesBelow(baked)) {
        if (!Makes(file)) fs::remove(file);
    }
}

fs::path Bakery::StampOf(const Job& job) const {
    // Named after the first output, so a job needs at least one: a/b.png has its stamp at
    // .stamps/a/b.png.stamp.
    return baked / STAMPS / job.outputs.front().lexically_relative(baked).concat(".stamp");
}

namespace {

/// The checksum of each of a job's outputs, as its stamp keeps them after the fingerprint of its inputs.
std::string ChecksumsOf(const Job& job) {
    std::string checksums;
    for (const fs::path& output : job.outputs) checksums += " " + ChecksumOfFile(output).value_or("missing");
    return checksums;
}

}  // namespace

void Bakery::RunIfStale(const Job& job) const {
    const fs::path stamp = StampOf(job);
    const std::string fingerprint = std::to_string(job.inputs.Value());
    const std::string stamped = fs::exists(stamp) ? ReadFile(stamp) : "";
    const std::string found = ChecksumsOf(job);
    if (stamped == fingerprint + found) return;
    // Outputs that have changed since the job left them, by hand or by a fault of the disk, are no base for a
    // job that draws only what is new, and no manifest may vouch for them.
    const std::size_t after_fingerprint = std::min(stamped.find(' '), stamped.size());
    // Without a stamp the left side is empty and never equals the found checksums, so unstamped
    // outputs are removed too. If only the inputs changed, the two agree and the job finds its old
    // outputs in place.
    if (std::string_view(stamped).substr(after_fingerprint) != found) {
        for (const fs::path& output : job.outputs) fs::remove(output);
    }
    // Until the bake ends well, no manifest may vouch for what this job half makes, should it be cut off.
    fs::remove(baked / MANIFEST_FILE);
    // Removed before the run, so a job that throws has no stamp and runs again next time.
    fs::remove(stamp);
    for (const fs::path& output : job.outputs) fs::create_directories(output.parent_path());
    job.run();
    WriteFile(stamp, fingerprint + ChecksumsOf(job));
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work_on = [&] {
        for (std::size_t i; (i = next++) < count;) {
            try {
                work(i);
            } catch (...) {
                // Each index has its own place, so the threads can write here without a lock.
                failures[i] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> threads;
    // The calling thread works too, hence the + 1: three items on eight cores start two threads.
    // With one item, or an unknown number of cores, it works alone.
    while (threads.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        threads.emplace_back(work_on);
    }
    work_on();
    // Destroying the threads joins them, which must happen before the failures are read. Of
    // several, the one with the lowest index is thrown.
    threads.clear();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

std::string RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const auto [reading, writing] = ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writing, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writing, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy. If this one stayed open, the read loop would never see the end
    // of the output.
    close(writing);

    std::string printed;
    char buffer[4096];
    // Reads to the end before waiting, since a child with more output than the pipe holds would
    // block and never exit.
    for (ssize_t count; (count = read(reading, buffer, sizeof buffer)) > 0;) printed.append(buffer, count);
    close(reading);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);
    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal. The error
    // carries only the first line of the output.
    if (waitpid(child, &status, 0) < 0 || status != 0) {
        throw std::runtime_error(
            fmt::format("{} failed: {}", arguments[0], printed.substr(0, printed.find('\n'))));
    }
    return printed;
}

}  // namespace bm
