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
    DatabaseError(int code, const std::string& message) : engine::Error(message), code_(code) {}

    /// SQLite's result code.
    int code() const { return code_; }
    /// Whether the file itself is broken, so that trying again later cannot help.
    bool isDamage() const;

private:
    int code_;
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
