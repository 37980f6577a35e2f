#include "platform/save_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log.h"

namespace bm::platform {
namespace {

namespace fs = std::filesystem;
using Value = Preferences::Value;
using Values = Preferences::Values;

/// The whole schema, in the order of the names. A file that holds anything else was not written by the game.
constexpr struct {
    const char* name;
    const char* statement;
} TABLES[] = {
    {"preferences", "CREATE TABLE preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID"},
    {"seal", "CREATE TABLE seal (generation INTEGER, checksum INTEGER)"},
};
/// Far more commits than any game makes, and far enough below the largest number to count on from.
constexpr std::int64_t LAST_GENERATION = std::numeric_limits<std::int64_t>::max() / 2;
constexpr const char* PUT = "INSERT OR REPLACE INTO preferences VALUES (?, ?)";

/// FNV-1a.
std::int64_t Checksum(const Values& values, std::int64_t generation) {
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&hash](std::string_view text, char end) {
        for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
        hash = (hash ^ end) * 0x100000001b3;
    };
    const auto add_number = [&add](std::int64_t number) {
        std::array<char, 24> digits{};
        add({digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr}, '#');
    };
    add_number(generation);
    for (const auto& [key, value] : values) {
        add(key, '=');
        if (const auto* text = std::get_if<std::string>(&value)) {
            add(*text, '"');
        } else {
            add_number(std::get<std::int64_t>(value));
        }
    }
    return static_cast<std::int64_t>(hash);
}

/// Before anything else is read, since what else a file holds could run inside the game.
void CheckSchema(sql::Database& database) {
    using Row = std::array<Value, 4>;
    sql::Statement rows(database, "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name");
    bool is_the_games = true;
    for (const auto& [name, statement] : TABLES) {
        is_the_games = is_the_games && rows.NextRow() &&
                       Row{rows.Column(0), rows.Column(1), rows.Column(2), rows.Column(3)} ==
                           Row{"table", name, name, statement};
    }
    if (!is_the_games || rows.NextRow()) throw SaveError("its tables are not the game's own");
}

SaveFile::Contents ReadSealed(sql::Database database) {
    CheckSchema(database);
    sql::Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Column(0) != Value("ok")) throw SaveError("its structure is broken");

    SaveFile::Contents contents;
    for (sql::Statement rows(database, "SELECT CAST(key AS TEXT), value FROM preferences"); rows.NextRow();) {
        contents.values.emplace(std::get<std::string>(rows.Column(0)), rows.Column(1));
    }
    sql::Statement seal(database,
                        "SELECT generation, checksum FROM seal WHERE typeof(generation) = 'integer'");
    if (!seal.NextRow()) throw SaveError("its checksum is missing");
    contents.generation = std::get<std::int64_t>(seal.Column(0));
    if (contents.generation < 0 || contents.generation > LAST_GENERATION)
        throw SaveError("its generation is out of range");
    if (seal.Column(1) != Value(Checksum(contents.values, contents.generation)))
        throw SaveError("its checksum is wrong");
    return contents;
}

void PutAll(sql::Database& database, const Values& values) {
    database.Run("DELETE FROM preferences");
    sql::Statement put(database, PUT);
    for (const auto& [key, value] : values) put.Run({key, sql::Statement::Borrow(value)});
}

void PutChanged(sql::Database& database, const Values& values, const Preferences::Keys& changed) {
    sql::Statement put(database, PUT);
    sql::Statement erase(database, "DELETE FROM preferences WHERE key = ?");
    for (const std::string_view key : changed) {
        if (const auto found = values.find(key); found != values.end()) {
            put.Run({key, sql::Statement::Borrow(found->second)});
        } else {
            erase.Run({key});
        }
    }
}

void SealAndCommit(sql::Database& database, const Values& values, std::int64_t generation) {
    sql::Statement(database, "UPDATE seal SET generation = ?, checksum = ?")
        .Run({generation, Checksum(values, generation)});
    database.Run("COMMIT");
}

/// A new name is only durable once its folder is. A folder that this user may not read cannot be synced, nor
/// one on a file system that has no such thing, which says EINVAL; any other refusal is a failed save.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    const int synced = fsync(descriptor);
    const int error = errno;
    close(descriptor);
    if (synced != 0 && error != EINVAL)
        throw fs::filesystem_error("fsync", folder, std::error_code(error, std::system_category()));
}

bool AnyPartExists(const std::string& path) { return fs::exists(path) || fs::exists(path + "-wal"); }

std::optional<SaveFile::Identity> IdentityOf(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0) return std::nullopt;
    return SaveFile::Identity{status.st_dev, status.st_ino};
}

/// SQLite does not say which part of a file it could not open.
std::string UnreadablePart(const std::string& name) {
    for (const char* ending : sql::FILE_ENDINGS) {
        const int descriptor = open((name + ending).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0 && errno != ENOENT) return ending;
        if (descriptor >= 0) close(descriptor);
    }
    return "";
}

/// With the contents, which for a log may be commits, and durably, before it takes the part's name. The
/// index needs no contents: SQLite builds it anew from the log whenever the first connection opens.
void ReplaceByOwnCopy(const std::string& part) {
    if (part.ends_with("-shm")) {
        fs::remove(part);
        return;
    }
    const std::string draft = part + ".writable";
    fs::copy_file(part, draft, fs::copy_options::overwrite_existing);
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    const int descriptor = open(draft.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
    fs::rename(draft, part);
    SyncFolder(fs::path(part).parent_path());
}

}  // namespace

bool MayPassOff(int error) { return error == EROFS || error == ENOSPC || error == EDQUOT; }

SaveFile::SaveFile(fs::path path, Durability durability)
    : path_(std::move(path)), name_(path_), log_name_(name_.string() + "-wal"), durability_(durability) {}

void SaveFile::ReachThrough(const fs::path& folder) {
    name_ = folder / path_.filename();
    log_name_ = name_.string() + "-wal";
}

bool SaveFile::Exists() const { return fs::exists(name_); }

std::optional<SaveFile::Contents> SaveFile::Read() {
    if (!Exists()) return std::nullopt;
    const auto report_damage = [this](const SaveError& error) {
        LogError(fmt::format("The save file {} is damaged: {}.", path_.string(), error.what()));
    };
    try {
        Contents contents = ReadSealed(sql::Database::ForReading(name_));
        generation_ = contents.generation;
        identity_ = IdentityOf(name_);
        log_identity_ = IdentityOf(log_name_);
        return contents;
    } catch (const sql::Error& error) {
        // Only a file that has been read may be called damaged.
        if (error.is_disk) {
            throw SaveError(
                fmt::format("Cannot read {}{}: {}", path_.string(), UnreadablePart(name_), error.what()));
        }
        report_damage(error);
    } catch (const SaveError& error) {
        report_damage(error);
    }
    return std::nullopt;
}

void SaveFile::RequireWritable() {
    if (!generation_) return;  // It will be set aside.
    for (const char* ending : sql::FILE_ENDINGS) {
        const std::string part = name_.string() + ending;
        const std::string shown = path_.string() + ending;
        if (std::error_code unknown; !fs::is_regular_file(part, unknown)) continue;
        const int refusal = sql::WriteRefusal(part);
        if (refusal == 0 || MayPassOff(refusal)) continue;
        if (*ending == '\0')
            throw SaveError(fmt::format("Cannot save to {}: {}", shown, std::strerror(refusal)));
        try {
            ReplaceByOwnCopy(part);
            // The game's own now, and not one put in place of its log.
            log_identity_ = IdentityOf(log_name_);
        } catch (const fs::filesystem_error& error) {
            if (!MayPassOff(error.code().value()))
                throw SaveError(fmt::format("Cannot save to {}: {}", shown, error.code().message()));
        }
    }
}

void SaveFile::Write(const Values& values, const Preferences::Keys& changed, std::int64_t generation) {
    if (generation_ && IsGone()) LetGo();
    if (!generation_) {
        // The game's own file, only behind since its log was lost, is written over.
        if (const auto kept = IsOwn() ? std::nullopt : MoveAside("damaged"))
            LogError(fmt::format("The damaged save file is kept as {}.", *kept));
        Create(values, generation);
    } else {
        try {
            sql::Database& database = Connection();
            database.Run("BEGIN IMMEDIATE");
            const bool one_behind = Holds(generation - 1) && !changed.empty() && failure.empty();
            one_behind ? PutChanged(database, values, changed) : PutAll(database, values);
            SealAndCommit(database, values, generation);
        } catch (const sql::Error& error) {
            // Closing rolls back, and the next try finds the disk as it is then.
            database_.reset();
            log_identity_ = IdentityOf(log_name_);
            if (error.is_damage) {
                generation_.reset();
                identity_.reset();
            }
            throw;
        }
        log_identity_ = IdentityOf(log_name_);
    }
    generation_ = generation;
}

/// Every commit would go to a file that no name leads to, and be lost as the game quits. So would those in a
/// log that no name leads to, which hold everything since the file was last brought up to date.
bool SaveFile::IsGone() const {
    struct stat status {};
    if (stat(name_.c_str(), &status) != 0) return errno == ENOENT;
    return identity_ != Identity{status.st_dev, status.st_ino} || IdentityOf(log_name_) != log_identity_;
}

bool SaveFile::IsOwn() const { return identity_ && IdentityOf(name_) == identity_; }

void SaveFile::Close() {
    if (database_) database_->WriteNothingOnClose();
    database_.reset();
}

/// Closing writes nothing, as the names lead elsewhere now. The file's own log goes, since the farm in memory
/// holds all its commits. The file itself, if its log alone was removed, is written over; whatever else
/// stands at the names is the player's, and is kept aside.
void SaveFile::LetGo() {
    Close();
    generation_.reset();
    const std::optional<Identity> log = IdentityOf(log_name_);
    if (log_identity_ && log == log_identity_) fs::remove(log_name_);
    const bool is_own = IsOwn();
    if (is_own && !log) {
        LogError(
            fmt::format("The log of the save file {} was removed while the game ran, so the file is "
                        "written anew.",
                        path_.string()));
        return;
    }
    identity_.reset();
    if (const auto kept = MoveAside("replaced"); kept && is_own) {
        LogError(
            fmt::format("The log of the save file {} was replaced while the game ran, so the file is "
                        "written anew; the file and the log found there are kept as {}.",
                        path_.string(), *kept));
    } else if (kept) {
        LogError(
            fmt::format("The save file {} was replaced while the game ran, so it is written anew; the file "
                        "found there is kept as {}.",
                        path_.string(), *kept));
    } else {
        LogError(fmt::format("The save file {} was removed while the game ran, so it is written anew.",
                             path_.string()));
    }
}

/// Gives the name that the player knows it by, if there was anything to move.
std::optional<std::string> SaveFile::MoveAside(std::string_view why) const {
    const std::string from = name_.string();
    if (!AnyPartExists(from)) return std::nullopt;
    std::string suffix;
    for (int number = 1; suffix.empty() || AnyPartExists(from + suffix); ++number)
        suffix = fmt::format(".{}-{}", why, number);
    for (const char* ending : sql::FILE_ENDINGS) {
        if (fs::exists(from + ending)) fs::rename(from + ending, from + suffix + ending);
    }
    return path_.string() + suffix;
}

/// The file appears under its name only when it is whole, so an empty one is always damage.
void SaveFile::Create(const Values& values, std::int64_t generation) {
    const std::string draft = name_.string() + ".new";
    for (const char* ending : sql::FILE_ENDINGS) fs::remove(draft + ending);
    {
        sql::Database database = sql::Database::ForWriting(draft);
        database.Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN");
        for (const auto& table : TABLES) database.Run(table.statement);
        database.Run("INSERT INTO seal VALUES (0, 0)");
        PutAll(database, values);
        SealAndCommit(database, values, generation);
        // Closing would empty the log too, but would keep a failure to itself.
        database.Run("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    fs::rename(draft, name_);
    // Even if its name may not last, the file is the game's own, and the next try writes over it.
    identity_ = IdentityOf(name_);
    log_identity_.reset();
    SyncFolder(name_.parent_path());
}

sql::Database& SaveFile::Connection() {
    if (!database_) {
        database_ = sql::Database::ForWriting(name_);
        database_->Run(durability_ == Durability::SURVIVES_POWER_CUT ? "PRAGMA synchronous = FULL"
                                                                     : "PRAGMA synchronous = NORMAL");
    }
    return *database_;
}

}  // namespace bm::platform
