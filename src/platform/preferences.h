#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace bm::platform {

class FolderLock;
class SaveFile;

/// A save that cannot be used. The message is for the player.
struct SaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The saved game: numbers and texts under keys. Reads and writes go to memory; a commit puts the changes
/// into an SQLite file in the data folder and then into a copy, which takes over if the first is damaged.
class Preferences {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// The changed keys live in a pool of their own, which a steady game reuses from one commit to the next.
    using Keys = std::pmr::set<std::pmr::string, std::less<>>;

    static constexpr std::string_view FILE_NAME = "save.db";
    static constexpr std::string_view COPY_NAME = "save.copy.db";
    /// A second short of the five that a crash may cost, which leaves room for a long frame.
    static constexpr double COMMIT_SECONDS = 4;

    /// Makes the folder if need be. Throws `SaveError` if another game is using it, if it holds a save of
    /// which neither file can be read, if this user may not write the save, or if the folder can hold no
    /// save for a reason other than a full or read-only disk.
    explicit Preferences(std::filesystem::path folder);
    /// Flushes, unless abandoned.
    ~Preferences();

    /// Null if the key is missing. Valid until the next change.
    const Value* Find(std::string_view key) const;
    const Values& values() const { return values_; }
    /// Changing a key that exists takes no memory, unless its text grows.
    void Set(std::string_view key, std::int64_t number);
    void Set(std::string_view key, std::string_view text);
    void Set(std::string_view key, const char* text) { Set(key, std::string_view(text)); }
    void Set(std::string_view key, const Value& value);
    void DeleteAll();
    /// Readies a missing key, so that writing it for the first time takes no memory unless its text is long.
    /// The game does so as it loads a field that falls back; it reads as missing until then.
    void MakeRoomFor(std::string_view key);

    /// Commits now, durably. On a full or read-only disk it says so on standard error, keeps the changes for
    /// the next commit and returns false.
    bool Flush();
    /// Flushes when the frame ends, so that the commit holds the whole frame or nothing of it.
    void RequestFlush() { flush_requested_ = true; }
    /// To be called between frames, with the seconds of a steady clock.
    void CommitIfDue(double now);
    /// Nothing is committed from now on, as after a crash.
    void Abandon() { abandoned_ = true; }
    /// Why the farm as it is now is not on disk, as the system gives it; empty while it is. It holds from a
    /// commit that neither file could take until one of them takes the farm again.
    const std::string& failure() const { return failure_; }

private:
    void Load();
    void LockFolder();
    bool Commit(SaveFile& file);
    void Put(std::string_view key, auto value);

    std::filesystem::path folder_;
    /// Before the files, which reach theirs through it, so that it outlives them.
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<SaveFile> file_;
    std::unique_ptr<SaveFile> copy_;
    Values values_;
    Values room_;  ///< Made by `MakeRoomFor`, and moved into `values_` as each is first written.
    std::pmr::unsynchronized_pool_resource changed_memory_;
    Keys changed_{&changed_memory_};
    std::int64_t generation_ = 0;
    double last_commit_ = 0;
    std::string failure_;
    bool flush_requested_ = false;
    bool abandoned_ = false;
};

}  // namespace bm::platform
