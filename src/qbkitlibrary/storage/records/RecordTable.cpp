/*
 * Ties one class to its SQL table and to a database path, and runs statements through the
 * RecordLayer it shares with other classes. A path must be bound by establish_connection before
 * statements run. After that each statement goes through database(), which asks the layer to open
 * the path, so work can go on after a close.
 */
#include "qbkitlibrary/storage/records/RecordTable.hpp"

#include <algorithm>
#include <cctype>

namespace qb {

RecordTable::RecordTable(RecordLayer& layer, std::string name, RecordClassOptions options)
    : layer_(layer), name_(std::move(name)), options_(std::move(options)) {
    std::string& table = options_.table_name;
    // Without a given name, "Game.Player" becomes "Game_Player" here and "game_player" in the loop
    // below.
    if (table.empty()) std::ranges::replace_copy(name_, std::back_inserter(table), '.', '_');
    for (char& letter : table) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

Database& RecordTable::establish_connection(const std::string& path) {
    // An empty path still counts as bound, since the optional then holds a value; it stands for a
    // database in memory.
    path_ = path;
    return database();
}

// The path stays bound, so a later statement can reopen it. An unbound class has nothing to close
// and reports success.
int RecordTable::close_connection() { return path_ ? layer_.close(*path_) : Database::ok; }

Database* RecordTable::connection() const { return path_ ? layer_.connection(*path_) : nullptr; }

void RecordTable::execute(const std::string& sql) {
    if (layer_.trace) layer_.trace("#" + sql);
    database().execute(sql);
}

void RecordTable::execute(const SqlStatement& statement) {
    if (layer_.trace) layer_.trace("#" + statement.text);
    database().execute(statement.text, statement.parameters);
}

std::vector<SqlRow> RecordTable::nrows(const std::string& sql, const std::vector<SqlValue>& parameters) {
    if (layer_.trace) layer_.trace("#" + sql);
    return database().query(sql, parameters);
}

std::int64_t RecordTable::getNumberOfRow(const SqlCondition& condition) {
    const SqlStatement select = SqlTextBuilder::select("COUNT(*) AS count", options_.table_name, condition);
    const auto rows = database().query(select.text, select.parameters);
    // The key must match the alias "count" in the select above, or at() throws.
    return rows.empty() ? 0 : std::get<std::int64_t>(rows.front().at("count"));
}

Database& RecordTable::database() {
    engine::expect(path_, "No connection for class {}", name_);
    return layer_.open(*path_);
}

void RecordTable::rejectCell(const std::string& attribute, const SqlValue& cell) const {
    throw engine::Error(fmt::format("Invalid type for attribute '{}' of class {} (got {})", attribute, name_,
                                    std::holds_alternative<std::string>(cell) ? "string" : "number"));
}

}  // namespace qb
