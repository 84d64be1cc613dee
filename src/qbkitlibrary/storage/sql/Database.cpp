/*
 * Wraps an SQLite connection and turns its result codes into DatabaseError. A query prepares a
 * statement, binds values by position, steps through the rows and copies them out before the
 * statement is finalised. When a call fails, the code is first corrected for hidden read errors,
 * then the extended code and system error are collected from the same connection, so this must
 * happen before other work on it. obstacle() later sorts those stored numbers into causes a user
 * can deal with.
 */
#include "qbkitlibrary/storage/sql/Database.hpp"

#include <array>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/files/Files.hpp"

namespace qb {

namespace {

// The array index is the result code, so the order of the entries must not change: code 5 gives
// "The database file is locked". SQLITE_ROW and SQLITE_DONE lie beyond the array and are tested
// first; other codes outside it get SQLite's own text.
const char* resultCodeMessage(int code) {
    static constexpr std::array messages{
        "Successful result",
        "SQL error or missing database",
        "Internal logic error in SQLite",
        "Access permission denied",
        "Callback routine requested an abort",
        "The database file is locked",
        "A table in the database is locked",
        "A malloc() failed",
        "Attempt to write a readonly database",
        "Operation terminated by sqlite3_interrupt(",
        "Some kind of disk I/O error occurred",
        "The database disk image is malformed",
        "Unknown opcode in sqlite3_file_control()",
        "Insertion failed because database is full",
        "Unable to open the database file",
        "Database lock protocol error",
        "Database is empty",
        "The database schema changed",
        "String or BLOB exceeds size limit",
        "Abort due to constraint violation",
        "Data type mismatch",
        "Library used incorrectly",
        "Uses OS features not supported on host",
        "Authorization denied",
        "Auxiliary database format error",
        "2nd parameter to sqlite3_bind out of range",
        "File opened that is not a database file",
        "Notifications from sqlite3_log()",
        "Warnings from sqlite3_log()",
    };
    if (code == SQLITE_ROW) return "sqlite3_step() has another row ready";
    if (code == SQLITE_DONE) return "sqlite3_step() has finished executing";
    return code >= 0 && code < std::ssize(messages) ? messages[code] : sqlite3_errstr(code);
}

/// SQLite calls a database malformed also when the system merely failed to read it, which may well pass.
int trueResultCode(sqlite3* database, int code) {
    int systemError = 0;
    // Other codes leave systemError at 0 and pass through unchanged. A corrupt result with a
    // system error of, say, 5 is returned as SQLITE_IOERR.
    if (code == SQLITE_CORRUPT) sqlite3_file_control(database, "main", SQLITE_FCNTL_LAST_ERRNO, &systemError);
    return systemError != 0 ? SQLITE_IOERR : code;
}

/// What SQLite says of the failure that gave `code`, which may be a kind other than the one it last recorded.
DatabaseError::Details detailsOf(sqlite3* database, int code) {
    // sqlite3_open leaves a null handle when it cannot allocate one, so there is no connection to
    // ask.
    if (database == nullptr) return {.extendedCode = code, .answer = sqlite3_errstr(code)};
    int extended = sqlite3_extended_errcode(database);
    // The low byte of an extended code is its primary code: 1544 & 0xff is 8, SQLITE_READONLY.
    // After trueResultCode has turned SQLITE_CORRUPT into SQLITE_IOERR the two no longer match,
    // and the plain code is used so that the details agree with it.
    if ((extended & 0xff) != code) extended = code;
    int systemError = 0;
    if (code == SQLITE_IOERR || code == SQLITE_CANTOPEN) {
        systemError = sqlite3_system_errno(database);
        // The connection may have recorded no system error, so the main database file is asked for
        // its last one.
        if (systemError == 0) sqlite3_file_control(database, "main", SQLITE_FCNTL_LAST_ERRNO, &systemError);
    }
    return {.extendedCode = extended, .systemError = systemError, .answer = sqlite3_errstr(extended)};
}

int bindParameter(sqlite3_stmt* statement, int position, const SqlValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, position, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, position, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the parameter must stay
        // alive and unchanged until the statement is finalised. The explicit size keeps zero bytes
        // inside the text.
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, position);
}

SqlValue readCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return nullValue;
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default:
            // Text and blobs both end up here and become strings. SQLite gives a null pointer for
            // an empty blob, which must not reach the string constructor. The size is asked after
            // the pointer, the order SQLite recommends.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
    }
}

SqlRow readRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Columns that share a name overwrite each other and the last one stays, so a query should
        // give such columns aliases.
        row[sqlite3_column_name(statement, column)] = readCell(statement, column);
    }
    return row;
}

}  // namespace

bool DatabaseError::isDamage() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }

bool DatabaseError::isDiskError() const { return code_ == SQLITE_IOERR && details_.systemError != 0; }

DatabaseError::Obstacle DatabaseError::obstacle() const {
    // Result codes that name the obstacle by themselves are settled first; the rest, such as
    // SQLITE_IOERR, depend on the system error below.
    switch (code_) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Obstacle::locked;
        case SQLITE_FULL: return Obstacle::diskFull;
        case SQLITE_PERM: return Obstacle::readOnlyFile;
        case SQLITE_READONLY:
            return details_.extendedCode == SQLITE_READONLY_DIRECTORY ? Obstacle::readOnlyFolder
                                                                      : Obstacle::readOnlyFile;
        default: break;
    }
    const engine::FileError system{.code = details_.systemError};
    if (system.isNoRoom()) return Obstacle::diskFull;
    // A file that SQLite could not open even for reading was refused it; one that is missing and cannot be made says
    // that it is not found, as SQLite tries to read it last.
    if (system.isNotAllowed()) return code_ == SQLITE_CANTOPEN ? Obstacle::unreadableFile : Obstacle::readOnlyFile;
    return Obstacle::none;
}

Database::Database(const std::string& path) : handle_(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &handle);
    // SQLite usually gives a handle even when opening fails, and it must be closed too. Owning it
    // before the check lets the throw below release it, after its message has been read.
    handle_.reset(handle);
    if (code != SQLITE_OK) {
        throw DatabaseError(
            code, fmt::format("Failed to establish_connection: Code: {}, Message: {}", code, sqlite3_errmsg(handle)),
            detailsOf(handle, code));
    }
}

void Database::setBusyTimeout(std::chrono::milliseconds timeout) {
    sqlite3_busy_timeout(handle_.get(), static_cast<int>(timeout.count()));
}

namespace {

// Both forms of execute fail through here, so their messages look alike, such as "exec failed: 5 -
// The database file is locked".
[[noreturn]] void execFailed(int code, DatabaseError::Details details) {
    throw DatabaseError(code, fmt::format("exec failed: {} - {}", code, resultCodeMessage(code)), std::move(details));
}

}  // namespace

void Database::execute(const std::string& sql) {
    // sqlite3_exec stops at the first statement that fails; the ones before it keep their effect
    // unless a transaction is rolled back.
    const int code = trueResultCode(handle_.get(), sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr));
    if (code != SQLITE_OK) execFailed(code, detailsOf(handle_.get(), code));
}

void Database::execute(const std::string& sql, const std::vector<SqlValue>& parameters) {
    try {
        query(sql, parameters);
    } catch (const DatabaseError& error) {
        // The code and details were taken at the moment of failure and are passed on; just the
        // message is replaced.
        execFailed(error.code(), error.details());
    }
}

std::vector<SqlRow> Database::query(const std::string& sql, const std::vector<SqlValue>& parameters) {
    const auto check = [this](int code, int expected) {
        if (code == expected) return;
        // The message is copied first because later SQLite calls may overwrite its buffer.
        const std::string message = sqlite3_errmsg(handle_.get());
        const int trueCode = trueResultCode(handle_.get(), code);
        throw DatabaseError(trueCode, message, detailsOf(handle_.get(), trueCode));
    };
    sqlite3_stmt* statement = nullptr;
    // With no tail pointer passed, text after the first statement is ignored. A failed prepare
    // leaves the statement null, so throwing before the finaliser exists leaks nothing.
    check(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
    // Finalises on return and on a throw alike; a statement left open would make sqlite3_close
    // answer SQLITE_BUSY.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finaliser(statement, sqlite3_finalize);

    int position = 0;
    // SQLite counts parameters from 1, hence the increment before use. A value too many fails with
    // SQLITE_RANGE, while a "?" without a value reads as NULL.
    for (const SqlValue& parameter : parameters) check(bindParameter(statement, ++position, parameter), SQLITE_OK);

    std::vector<SqlRow> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    // The loop also ends on an error, and then the rows gathered so far are dropped with the
    // throw.
    check(code, SQLITE_DONE);
    return rows;
}

std::int64_t Database::lastInsertedRowId() const { return sqlite3_last_insert_rowid(handle_.get()); }

// Releasing the handle first keeps the destructor from closing it a second time.
int Database::close() { return sqlite3_close(handle_.release()); }

}  // namespace qb
