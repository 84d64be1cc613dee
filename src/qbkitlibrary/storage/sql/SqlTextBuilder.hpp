#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qbkitlibrary/storage/sql/SqlValue.hpp"

namespace qb {

/// A statement, and the values bound to its "?" in order. Values never become part of the text.
struct SqlStatement {
    std::string text;
    std::vector<SqlValue> parameters{};
};

/// A "where" clause. It is a type of its own so that a value can never be taken for SQL by accident.
class SqlCondition {
public:
    /// Holds for every row.
    SqlCondition() = default;
    /// Takes `text` as SQL: pass a constant, and use SqlTextBuilder::AND for anything that contains data.
    explicit SqlCondition(std::string text, std::vector<SqlValue> parameters = {})
        : text_(std::move(text)), parameters_(std::move(parameters)) {}

    const std::string& text() const { return text_; }
    /// The values for the "?" of the text.
    const std::vector<SqlValue>& parameters() const { return parameters_; }

private:
    std::string text_;
    std::vector<SqlValue> parameters_;
};

/// Writes statements. Values are bound to parameters; table and column names are the caller's constants.
namespace SqlTextBuilder {

/// The value as plain text; a real has at most 14 significant digits.
std::string text(const SqlValue& value);
/// `text` with `sub` put before every `character`.
std::string escape(std::string_view text, char character, std::string_view sub = "'");
/// NULL, or the value's text, escaped and in quotes, for text that must hold a literal.
std::string quote(const SqlValue& value, char quoteCharacter = '\'', std::string_view sub = "'");
/// The condition that every column equals its value: the pairs sorted by their text, each value a parameter.
SqlCondition AND(const SqlRow& values);

/// A query; empty arguments are left out.
SqlStatement select(std::string_view columns, std::string_view table = {}, const SqlCondition& condition = {},
                    std::string_view extra = {});
/// A query in parentheses.
SqlStatement subselect(std::string_view columns, std::string_view table = {}, const SqlCondition& condition = {},
                       std::string_view extra = {});
/// A statement that adds one row.
SqlStatement insert(std::string_view table, const SqlRow& contents);
/// A statement that changes the matching rows.
SqlStatement update(std::string_view table, const SqlRow& contents, const SqlCondition& condition = {});
/// A statement that deletes the matching rows.
SqlStatement deleteFrom(std::string_view table, const SqlCondition& condition = {});

}  // namespace SqlTextBuilder

}  // namespace qb
