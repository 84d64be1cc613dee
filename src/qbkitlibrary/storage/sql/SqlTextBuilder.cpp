#include "qbkitlibrary/storage/sql/SqlTextBuilder.hpp"

#include <fmt/format.h>

#include "qbkitlibrary/storage/sql/TableUtilities.hpp"

namespace qb::SqlTextBuilder {

namespace {

TableUtilities::TextTable quoteValues(const SqlRow& row) {
    TableUtilities::TextTable quoted;
    for (const auto& [column, value] : row) quoted[column] = quote(value);
    return quoted;
}

std::string clause(std::string_view keyword, std::string_view text) {
    return text.empty() ? std::string() : fmt::format("{}{}", keyword, text);
}

}  // namespace

std::string text(const SqlValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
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
    if (std::holds_alternative<NullValue>(value)) return text(value);
    return fmt::format("{0}{1}{0}", quoteCharacter, escape(text(value), quoteCharacter, sub));
}

SqlCondition AND(const SqlRow& values) {
    return SqlCondition(TableUtilities::fullconcat(quoteValues(values), "=", " AND "));
}

std::string select(std::string_view columns, std::string_view table, const SqlCondition& condition,
                   std::string_view extra) {
    return fmt::format("select {}{}{}{}", columns, clause(" from ", table), clause(" where ", condition.text()),
                       clause(" ", extra));
}

std::string subselect(std::string_view columns, std::string_view table, const SqlCondition& condition,
                      std::string_view extra) {
    return fmt::format("({})", select(columns, table, condition, extra));
}

std::string insert(std::string_view table, const SqlRow& contents) {
    if (contents.empty()) return fmt::format("insert into {} default values", table);
    const auto [columns, values] = TableUtilities::twostr(quoteValues(contents), ",", ",",
                                                          [](const std::string& column) { return quote(column); });
    return fmt::format("insert into {} ({}) values ({})", table, columns, values);
}

std::string update(std::string_view table, const SqlRow& contents, const SqlCondition& condition) {
    return fmt::format("update {} set {}{}", table, TableUtilities::fullconcat(quoteValues(contents)),
                       clause(" where ", condition.text()));
}

std::string deleteFrom(std::string_view table, const SqlCondition& condition) {
    return fmt::format("delete from {}{}", table, clause(" where ", condition.text()));
}

}  // namespace qb::SqlTextBuilder
