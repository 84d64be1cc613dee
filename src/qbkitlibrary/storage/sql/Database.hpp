#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Error.hpp"
#include "qbkitlibrary/storage/sql/SqlValue.hpp"

struct sqlite3;

namespace qb {

/// A failure reported by SQLite.
class DatabaseError : public engine::Error {
public:
    /// What stood in the way, where it lies outside the database and someone who is no programmer can see to it.
    enum class Obstacle {
        none,
        locked,          ///< Another connection holds the file.
        readOnlyFile,    ///< The file opened for reading only.
        unreadableFile,  ///< The file opened neither for writing nor for reading.
        readOnlyFolder,  ///< Its folder takes no new file, such as the journal of a change.
        diskFull,
    };
    /// What SQLite says besides its result code, as it says it just after the failure.
    struct Details {
        int extendedCode = 0;  ///< The result code with the detail of its kind; 0 when it has none.
        int systemError = 0;   ///< The system's error number, for an I/O error or a file that would not open.
        std::string answer;    ///< SQLite's words for the failure, such as "disk I/O error".
    };

    DatabaseError(int code, const std::string& message, Details details)
        : engine::Error(message), code_(code), details_(std::move(details)) {}

    /// SQLite's result code.
    int code() const { return code_; }
    const Details& details() const { return details_; }
    /// Whether the file itself is broken, so that trying again later cannot help.
    bool isDamage() const;
    /// Whether a system call beneath failed as the file was read or written, as `Details::systemError` says.
    bool isDiskError() const;
    Obstacle obstacle() const;

private:
    int code_;
    Details details_;
};

/// An open SQLite database. Operations throw DatabaseError, and no statement outlives the call that made it.
class Database {
public:
    /// The result code of success.
    static constexpr int ok = 0;

    /// Opens the file, creating it when missing; an empty path opens a database in memory.
    explicit Database(const std::string& path = {});

    /// Sets how long an operation waits for a lock that another connection holds.
    void setBusyTimeout(std::chrono::milliseconds timeout);
    /// Runs one or more statements that take no parameters.
    void execute(const std::string& sql);
    /// Runs one statement with a value bound to each "?"; fails as `execute` does.
    void execute(const std::string& sql, const std::vector<SqlValue>& parameters);
    /// Runs one statement with a value bound to each "?" and returns its rows.
    std::vector<SqlRow> query(const std::string& sql, const std::vector<SqlValue>& parameters = {});
    /// The row id of the latest insert.
    std::int64_t lastInsertedRowId() const;
    /// Closes the database and returns SQLite's result code; nothing else may be called afterwards.
    int close();

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace qb
