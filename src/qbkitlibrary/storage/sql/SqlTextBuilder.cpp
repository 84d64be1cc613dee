/*
 * Builds SQL text with a "?" for each value and carries the values beside it in the same order.
 * Conditions and the set list of an update come from one helper that sorts column and value
 * together, so equal input gives equal text. The statement functions then join the parts and drop
 * the keyword of an empty one.
 */
#include "qbkitlibrary/storage/sql/SqlTextBuilder.hpp"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace qb::SqlTextBuilder {

namespace {

/// Each column as "column=?", sorted by that text, joined by the separator, with the values in the same order.
SqlCondition assignments(const SqlRow& row, std::string_view separator) {
    std::vector<std::pair<std::string, SqlValue>> pairs;
    for (const auto& [column, value] : row) pairs.emplace_back(column + "=?", value);
    // Sorting whole pairs keeps each value with its text. The order can differ from the map's:
    // "a1=?" comes before "a=?", because "1" sorts before "=".
    std::ranges::sort(pairs, {}, &std::pair<std::string, SqlValue>::first);
    std::vector<std::string> texts;
    std::vector<SqlValue> values;
    for (auto& [pairText, value] : pairs) {
        texts.push_back(std::move(pairText));
        values.push_back(std::move(value));
    }
    return SqlCondition(fmt::to_string(fmt::join(texts, separator)), std::move(values));
}

std::string clause(std::string_view keyword, std::string_view text) {
    return text.empty() ? std::string() : fmt::format("{}{}", keyword, text);
}

}  // namespace

std::string text(const SqlValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    // Rounding to 14 digits hides binary noise: 0.1 + 0.2 gives "0.3", and 3.0 gives "3".
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{:.14g}", *real);
    return std::holds_alternative<NullValue>(value) ? "NULL" : std::get<std::string>(value);
}

std::string escape(std::string_view text, char character, std::string_view sub) {
    std::string escaped;
    for (const char next : text) {
        if (next == character) escaped += sub;
        escaped += next;
    }
    return escaped;
}

std::string quote(const SqlValue& value, char quoteCharacter, std::string_view sub) {
    // NULL stays bare, since in quotes it would be an ordinary string. Numbers do get quotes: 5
    // becomes '5', and it's becomes 'it''s'.
    if (std::holds_alternative<NullValue>(value)) return text(value);
    return fmt::format("{0}{1}{0}", quoteCharacter, escape(text(value), quoteCharacter, sub));
}

// An empty row gives an empty condition, which matches all rows.
SqlCondition AND(const SqlRow& values) { return assignments(values, " AND "); }

SqlStatement select(std::string_view columns, std::string_view table, const SqlCondition& condition,
                    std::string_view extra) {
    return {fmt::format("select {}{}{}{}", columns, clause(" from ", table), clause(" where ", condition.text()),
                        clause(" ", extra)),
            condition.parameters()};
}

SqlStatement subselect(std::string_view columns, std::string_view table, const SqlCondition& condition,
                       std::string_view extra) {
    SqlStatement statement = select(columns, table, condition, extra);
    statement.text = fmt::format("({})", statement.text);
    return statement;
}

SqlStatement insert(std::string_view table, const SqlRow& contents) {
    // SQL has no form with empty column and value lists, so a row made of defaults needs its own
    // wording.
    if (contents.empty()) return {fmt::format("insert into {} default values", table)};
    std::vector<std::string> columns;
    std::vector<SqlValue> values;
    for (const auto& [column, value] : contents) {
        columns.push_back(quote(column));
        values.push_back(value);
    }
    const std::vector<std::string_view> marks(values.size(), "?");
    // Columns "content" and "file" on table t give: insert into t ('content','file') values (?,?).
    return {fmt::format("insert into {} ({}) values ({})", table, fmt::join(columns, ","), fmt::join(marks, ",")),
            std::move(values)};
}

SqlStatement update(std::string_view table, const SqlRow& contents, const SqlCondition& condition) {
    const SqlCondition set = assignments(contents, ",");
    SqlStatement statement{fmt::format("update {} set {}{}", table, set.text(), clause(" where ", condition.text())),
                           set.parameters()};
    // The "?" of the set list stand before those of the condition, so its values must come first.
    // Setting a and b where id=? binds a, b, id.
    std::ranges::copy(condition.parameters(), std::back_inserter(statement.parameters));
    return statement;
}

SqlStatement deleteFrom(std::string_view table, const SqlCondition& condition) {
    // With an empty condition the where clause disappears and the whole table is emptied.
    return {fmt::format("delete from {}{}", table, clause(" where ", condition.text())), condition.parameters()};
}

}  // namespace qb::SqlTextBuilder
