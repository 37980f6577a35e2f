#pragma once

#include <memory>
#include <string>

#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bm::platform::sql {

struct Error : SaveError {
    explicit Error(sqlite3* connection);

    bool is_damage;  ///< The fault lies in the file's contents, not in the disk.
};

/// Every operation throws `Error`.
class Database {
public:
    static Database ForWriting(const std::filesystem::path& path);
    /// Changes and creates nothing, so it works on any disk and leaves a damaged file as it was found.
    static Database ForReading(const std::filesystem::path& path);

    void Run(const char* statements);

private:
    friend class Statement;
    Database(const std::string& uri, int flags);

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
