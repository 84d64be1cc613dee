#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qbkitlibrary/storage/records/RecordLayer.hpp"
#include "qbkitlibrary/storage/sql/SqlTextBuilder.hpp"

namespace qb {

struct RecordClassOptions {
    std::string primary_key = "id";
    /// By default the class name with "_" for each ".". Always lower-cased.
    std::string table_name{};
    /// For whoever opens the class's database: its file, and the statement that creates the table.
    std::string dbFilename{};
    std::string sql_create{};
};

/// The side of a record class that does not depend on its record type: its table and its connection.
/// Failures throw; an operation that finds the connection closed opens it again.
class RecordTable {
public:
    RecordTable(RecordLayer& layer, std::string name, RecordClassOptions options);
    RecordTable(const RecordTable&) = delete;
    RecordTable& operator=(const RecordTable&) = delete;
    virtual ~RecordTable() = default;

    const std::string& name() const { return name_; }
    const RecordClassOptions& options() const { return options_; }

    /// Binds the class to a database file, or to a database in memory, and opens it.
    Database& establish_connection(const std::string& path = {});
    /// Closes the connection, for every class that shares it, and gives SQLite's result code.
    int close_connection();
    /// The open connection, or null.
    Database* connection() const;

    /// Runs statements that take no parameters.
    void execute(const std::string& sql);
    /// Runs one statement with its parameters bound.
    void execute(const SqlStatement& statement);
    /// Runs one statement, with a value bound to each "?", and gives its rows.
    std::vector<SqlRow> nrows(const std::string& sql, const std::vector<SqlValue>& parameters = {});
    std::vector<SqlRow> nrows(const SqlStatement& statement) { return nrows(statement.text, statement.parameters); }
    /// How many rows satisfy the condition.
    std::int64_t getNumberOfRow(const SqlCondition& condition = {});

protected:
    /// The connection, opened again if it was closed.
    Database& database();
    /// Throws the error for a cell that does not suit its attribute.
    [[noreturn]] void rejectCell(const std::string& attribute, const SqlValue& cell) const;

private:
    RecordLayer& layer_;
    std::string name_;
    RecordClassOptions options_;
    std::optional<std::string> path_;
};

}  // namespace qb
