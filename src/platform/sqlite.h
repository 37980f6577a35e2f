#pragma once

#include <memory>
#include <string>

#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bm::platform::sql {

/// What SQLite keeps beside a database, and last the file itself.
inline constexpr const char* FILE_ENDINGS[] = {"-wal", "-shm", "-journal", ""};

struct Error : SaveError {
    explicit Error(sqlite3* connection);
    Error(const std::string& message, bool is_damage) : SaveError(message), is_damage(is_damage) {}

    bool is_damage;        ///< The fault lies in the file's contents, not in the disk.
    bool is_disk = false;  ///< The file could not be opened, read or written, whatever it holds.
};

/// Zero if this user may open the file to read and write it, as SQLite does, or else the system's reason.
int WriteRefusal(const std::filesystem::path& path);

/// Every operation throws `Error`, whose message is the system's cause where there is one. A file may come
/// from anywhere, so it is opened only if it and its parts are plain files, which cannot block, and nothing
/// stored in it runs: no trigger, view or extension.
class Database {
public:
    static Database ForWriting(const std::filesystem::path& path);
    /// Changes and creates nothing, so it works on any disk and leaves a damaged file as it was found.
    static Database ForReading(const std::filesystem::path& path);

    void Run(const char* statements);
    /// No last checkpoint, so that closing neither writes nor deletes a part of the file by its name, which
    /// may lead to another file by then.
    void WriteNothingOnClose();

private:
    friend class Statement;
    Database(const std::filesystem::path& path, std::string_view options, int flags);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

class Statement {
public:
    /// Borrows its text from the caller until the statement has run.
    using Parameter = std::variant<std::int64_t, std::string_view>;
    static Parameter Borrow(const Preferences::Value& value);

    Statement(Database& database, const char* text);

    /// Runs it to its end, and leaves it ready to run again.
    void Run(std::initializer_list<Parameter> parameters);
    bool NextRow();
    Preferences::Value Column(int index) const;

private:
    sqlite3* connection_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

}  // namespace bm::platform::sql
