#include "platform/sqlite.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace bm::platform::sql {
namespace {

/// SQLite's own file layers turn a name into one without links, so that a folder's short name through its
/// descriptor grows back into the long one, and they refuse a name of more than 512 bytes. The game's layers
/// are the system's, except that they keep an absolute name as it is given: while the game holds the
/// folder's lock, no other name leads to its files. The `-none` one takes no locks, for reading a file as
/// it was found.
constexpr const char* LAYER = "brindlemoor";
constexpr std::pair<const char*, const char*> LAYERS[] = {{LAYER, "unix"}, {"brindlemoor-none", "unix-none"}};

int (*system_full_name)(sqlite3_vfs*, const char*, int, char*) = nullptr;
decltype(sqlite3_vfs::xOpen) system_open = nullptr;

int KeepAbsoluteName(sqlite3_vfs* layer, const char* name, int room, char* full_name) {
    if (name[0] != '/') return system_full_name(layer, name, room, full_name);
    const std::size_t length = std::strlen(name);
    if (length >= static_cast<std::size_t>(room)) return SQLITE_CANTOPEN;
    std::memcpy(full_name, name, length + 1);
    return SQLITE_OK;
}

/// SQLite asks for the system's error of a failed write, if at all, only after its rollback has made calls of
/// its own, so that a refused write reads "disk I/O error" or another call's cause. The game's layers keep
/// the first error that a file met in each call into SQLite.
thread_local int file_error = 0;

/// Each call into SQLite starts with no error kept.
void ForgetFileError() { file_error = 0; }

int Kept(int result) {
    const int code = result & 0xff;
    const bool from_system = code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN;
    if (from_system && file_error == 0) file_error = errno;
    return result;
}

/// The system's methods for a file, with those that change it keeping their errors. It begins with the
/// methods, so that a file's own pointer leads to the system's.
struct KeepingMethods {
    sqlite3_io_methods methods;
    const sqlite3_io_methods* system;
};

const sqlite3_io_methods& System(sqlite3_file* file) {
    return *reinterpret_cast<const KeepingMethods*>(file->pMethods)->system;
}

const sqlite3_io_methods* KeepingErrors(const sqlite3_io_methods* system) {
    // A few tables, one for each kind of lock, made as each is first met and kept for as long as the program
    // runs.
    static std::mutex made_lock;
    static std::map<const sqlite3_io_methods*, KeepingMethods> made;
    const std::lock_guard lock(made_lock);
    auto [found, is_new] = made.try_emplace(system, KeepingMethods{*system, system});
    if (is_new) {
        sqlite3_io_methods& methods = found->second.methods;
        methods.xWrite = [](sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
            return Kept(System(file).xWrite(file, data, amount, offset));
        };
        methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
            return Kept(System(file).xTruncate(file, size));
        };
        methods.xSync = [](sqlite3_file* file, int flags) { return Kept(System(file).xSync(file, flags)); };
        if (system->iVersion >= 2) {
            methods.xShmMap = [](sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
                return Kept(System(file).xShmMap(file, page, size, extend, memory));
            };
        }
    }
    return &found->second.methods;
}

int OpenKeepingErrors(sqlite3_vfs* layer, const char* name, sqlite3_file* file, int flags, int* out) {
    const int result = Kept(system_open(layer, name, file, flags, out));
    if (result == SQLITE_OK && file->pMethods) file->pMethods = KeepingErrors(file->pMethods);
    return result;
}

const char* Layer() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        for (const auto& [name, system_name] : LAYERS) {
            // SQLite keeps it for as long as the program runs.
            auto* ours = new sqlite3_vfs(*sqlite3_vfs_find(system_name));
            system_full_name = ours->xFullPathname;
            system_open = ours->xOpen;
            ours->zName = name;
            ours->xFullPathname = KeepAbsoluteName;
            ours->xOpen = OpenKeepingErrors;
            sqlite3_vfs_register(ours, 0);
        }
    });
    return LAYER;
}

std::string Uri(const std::filesystem::path& path) {
    std::string uri = "file://";
    for (const char letter : std::filesystem::absolute(path).string()) {
        const bool reserved = letter == '%' || letter == '?' || letter == '#';
        uri += reserved ? fmt::format("%{:02x}", static_cast<int>(letter)) : std::string(1, letter);
    }
    return uri;
}

/// A pipe would block SQLite as it opens it or reads from it, and a device is no save either.
void RequirePlainFiles(const std::filesystem::path& path) {
    for (const char* ending : FILE_ENDINGS) {
        const std::filesystem::path part = path.string() + ending;
        std::error_code unknown;
        const std::filesystem::file_status status = std::filesystem::status(part, unknown);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            throw Error(part.filename().string() + " is not a plain file", true);
    }
}

/// SQLite's words for a fault of the disk ("disk I/O error") do not say what the player could mend.
std::string Cause(sqlite3* connection) {
    const int code = sqlite3_errcode(connection) & 0xff;
    if (code == SQLITE_FULL) return std::strerror(ENOSPC);
    if (code == SQLITE_IOERR || code == SQLITE_CANTOPEN) {
        const int error = file_error != 0 ? file_error : sqlite3_system_errno(connection);
        if (error != 0) return std::strerror(error);
    }
    return sqlite3_errmsg(connection);
}

}  // namespace

int WriteRefusal(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return errno;
    close(descriptor);
    return 0;
}

Error::Error(sqlite3* connection)
    : SaveError(Cause(connection)),
      is_damage(sqlite3_errcode(connection) == SQLITE_CORRUPT ||
                sqlite3_errcode(connection) == SQLITE_NOTADB) {
    constexpr int DISK[] = {SQLITE_CANTOPEN, SQLITE_IOERR, SQLITE_FULL, SQLITE_READONLY, SQLITE_NOMEM};
    is_disk = std::ranges::find(DISK, sqlite3_errcode(connection) & 0xff) != std::end(DISK);
}

Database::Database(const std::filesystem::path& path, std::string_view options, int flags)
    : connection_(nullptr, sqlite3_close) {
    RequirePlainFiles(path);
    ForgetFileError();
    sqlite3* connection = nullptr;
    const std::string uri = Uri(path) + std::string(options);
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, Layer());
    connection_.reset(connection);
    if (result != SQLITE_OK) throw Error(connection);
    constexpr std::pair<int, int> DEFENSIVE[] = {{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                                 {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                                 {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                                 {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
                                                 {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0}};
    for (const auto& [setting, value] : DEFENSIVE) {
        if (sqlite3_db_config(connection, setting, value, nullptr) != SQLITE_OK) throw Error(connection);
    }
}

Database Database::ForWriting(const std::filesystem::path& path) {
    Database database(path, "", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite opens a file that it may not write for reading instead, and then fails on its index or its first
    // write, with a cause that is not the disk's.
    if (sqlite3_db_readonly(database.connection_.get(), "main") == 1) {
        const int refusal = WriteRefusal(path);
        Error refused(std::strerror(refusal != 0 ? refusal : EACCES), false);
        refused.is_disk = true;
        throw refused;
    }
    return database;
}

Database Database::ForReading(const std::filesystem::path& path) {
    // "immutable" would skip the log that a crash leaves. Without locks and in exclusive mode, SQLite reads
    // the log with its index in memory instead of in a new file.
    const bool has_log = std::filesystem::exists(path.string() + "-wal");
    Database database(path, has_log ? "?vfs=brindlemoor-none" : "?immutable=1", SQLITE_OPEN_READONLY);
    database.WriteNothingOnClose();
    database.Run("PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

void Database::WriteNothingOnClose() {
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::Run(const char* statements) {
    ForgetFileError();
    if (sqlite3_exec(connection_.get(), statements, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw Error(connection_.get());
    }
}

Statement::Statement(Database& database, const char* text)
    : connection_(database.connection_.get()), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    ForgetFileError();
    if (sqlite3_prepare_v2(connection_, text, -1, &statement, nullptr) != SQLITE_OK) throw Error(connection_);
    statement_.reset(statement);
}

Statement::Parameter Statement::Borrow(const Preferences::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return std::string_view(*text);
    return std::get<std::int64_t>(value);
}

void Statement::Run(std::initializer_list<Parameter> parameters) {
    int position = 0;
    for (const Parameter& parameter : parameters) {
        const auto* text = std::get_if<std::string_view>(&parameter);
        ++position;
        const int result =
            text ? sqlite3_bind_text(statement_.get(), position, text->data(), text->size(), SQLITE_STATIC)
                 : sqlite3_bind_int64(statement_.get(), position, std::get<std::int64_t>(parameter));
        if (result != SQLITE_OK) throw Error(connection_);
    }
    while (NextRow()) continue;
    sqlite3_reset(statement_.get());
}

bool Statement::NextRow() {
    ForgetFileError();
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw Error(connection_);
    return result == SQLITE_ROW;
}

Preferences::Value Statement::Column(int index) const {
    if (sqlite3_column_type(statement_.get(), index) == SQLITE_INTEGER) {
        return std::int64_t{sqlite3_column_int64(statement_.get(), index)};
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), index));
    return text ? std::string(text, sqlite3_column_bytes(statement_.get(), index)) : std::string();
}

}  // namespace bm::platform::sql
