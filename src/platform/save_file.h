#pragma once

#include <optional>

#include <sys/types.h>

#include "platform/preferences.h"
#include "platform/sqlite.h"

namespace bm::platform {

/// A disk that is full or read-only may take the save later in the session.
bool MayPassOff(int error);

/// One of the two files behind `Preferences`. Each commit seals it with a generation, which tells the newer
/// of the two, and a checksum, which shows the damage that SQLite itself would not notice.
class SaveFile {
public:
    enum class Durability { SURVIVES_POWER_CUT, SURVIVES_CRASH };

    struct Contents {
        Preferences::Values values;
        std::int64_t generation = 0;
    };

    SaveFile(std::filesystem::path path, Durability durability);

    /// The path that the player is told of.
    const std::filesystem::path& path() const { return path_; }
    /// From now on the file is reached through `folder`, a shorter name for the one it is in.
    void ReachThrough(const std::filesystem::path& folder);
    bool Exists() const;
    /// Nothing if the file is missing or damaged; damage is reported on standard error. A file that the game
    /// did not write counts as damaged: one that is no plain file, holds more than the game's tables, or is
    /// sealed with a generation that counting could not have reached. Throws `SaveError` if the disk will not
    /// let it be read, since then nothing is known of what it holds.
    std::optional<Contents> Read();
    bool Holds(std::int64_t generation) const { return generation_ == generation; }
    /// The file or its log was removed or replaced since the game last wrote it, so that what it holds would
    /// be lost.
    bool IsGone() const;
    /// Whether the file at the name is the one that was read or written last.
    bool IsOwn() const;

    /// Brings the file to `generation`, which differs from the one before it in the `changed` keys. A damaged
    /// file is first moved aside. Throws if the disk refuses, and then leaves the file as it was.
    void Write(const Preferences::Values& values, const Preferences::Keys& changed, std::int64_t generation);

    /// Why the last write failed, as the player has been told; empty if it did not.
    std::string failure;

    /// Refuses, naming the file, if this user may not write the file that was read. A part beside it that
    /// this user may not write is replaced by a copy of its own: while the game holds the folder's lock, no
    /// other connection has it open.
    void RequireWritable();

    /// Closes the file, writing nothing, as its names will lead elsewhere: the lock that they reach it
    /// through is let go. The next write opens it again, or finds it gone.
    void Close();

    using Identity = std::pair<dev_t, ino_t>;

private:
    void LetGo();
    std::optional<std::string> MoveAside(std::string_view why) const;
    void Create(const Preferences::Values& values, std::int64_t generation);
    sql::Database& Connection();

    std::filesystem::path path_;
    std::filesystem::path name_;  ///< Where the file is opened.
    std::string log_name_;        ///< Kept, so that a commit allocates nothing.
    Durability durability_;
    std::optional<sql::Database> database_;
    std::optional<std::int64_t> generation_;  ///< Nothing while the file is missing or damaged.
    std::optional<Identity> identity_;        ///< Of the file that was read or written last.
    std::optional<Identity> log_identity_;  ///< Of its log as the game last left it; nothing if it had none.
};

}  // namespace bm::platform
