#include "platform/save_file.h"

#include <array>
#include <charconv>
#include <limits>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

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

/// A new name is only durable once its folder is.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

bool AnyPartExists(const std::string& path) { return fs::exists(path) || fs::exists(path + "-wal"); }

}  // namespace

SaveFile::SaveFile(fs::path path, Durability durability) : path_(std::move(path)), durability_(durability) {}

bool SaveFile::Exists() const { return fs::exists(path_); }

std::optional<SaveFile::Contents> SaveFile::Read() {
    if (!Exists()) return std::nullopt;
    try {
        Contents contents = ReadSealed(sql::Database::ForReading(path_));
        generation_ = contents.generation;
        return contents;
    } catch (const SaveError& error) {
        fmt::print(stderr, "The save file {} is damaged: {}.\n", path_.string(), error.what());
        return std::nullopt;
    }
}

void SaveFile::Write(const Values& values, const Preferences::Keys& changed, std::int64_t generation) {
    if (!generation_) {
        MoveAside();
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
            if (error.is_damage) generation_.reset();
            throw;
        }
    }
    generation_ = generation;
}

void SaveFile::MoveAside() const {
    const std::string from = path_.string();
    if (!AnyPartExists(from)) return;
    std::string to;
    for (int number = 1; to.empty() || AnyPartExists(to); ++number)
        to = fmt::format("{}.damaged-{}", from, number);
    for (const char* ending : sql::FILE_ENDINGS) {
        if (fs::exists(from + ending)) fs::rename(from + ending, to + ending);
    }
    fmt::print(stderr, "The damaged save file is kept as {}.\n", to);
}

/// The file appears under its name only when it is whole, so an empty one is always damage.
void SaveFile::Create(const Values& values, std::int64_t generation) const {
    const std::string draft = path_.string() + ".new";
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
    fs::rename(draft, path_);
    SyncFolder(path_.parent_path());
}

sql::Database& SaveFile::Connection() {
    if (!database_) {
        database_ = sql::Database::ForWriting(path_);
        database_->Run(durability_ == Durability::SURVIVES_POWER_CUT ? "PRAGMA synchronous = FULL"
                                                                     : "PRAGMA synchronous = NORMAL");
    }
    return *database_;
}

}  // namespace bm::platform
