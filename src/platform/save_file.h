#pragma once

#include <optional>

#include "platform/preferences.h"
#include "platform/sqlite.h"

namespace bm::platform {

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

    const std::filesystem::path& path() const { return path_; }
    bool Exists() const;
    /// Nothing if the file is missing or damaged; damage is reported on standard error. A file that the game
    /// did not write counts as damaged: one that is no plain file, holds more than the game's tables, or is
    /// sealed with a generation that counting could not have reached.
    std::optional<Contents> Read();
    bool Holds(std::int64_t generation) const { return generation_ == generation; }

    /// Brings the file to `generation`, which differs from the one before it in the `changed` keys. A damaged
    /// file is first moved aside. Throws if the disk refuses, and then leaves the file as it was.
    void Write(const Preferences::Values& values, const Preferences::Keys& changed, std::int64_t generation);

    /// Why the last write failed, as the player has been told; empty if it did not.
    std::string failure;

private:
    void MoveAside() const;
    void Create(const Preferences::Values& values, std::int64_t generation) const;
    sql::Database& Connection();

    std::filesystem::path path_;
    Durability durability_;
    std::optional<sql::Database> database_;
    std::optional<std::int64_t> generation_;  ///< Nothing while the file is missing or damaged.
};

}  // namespace bm::platform
