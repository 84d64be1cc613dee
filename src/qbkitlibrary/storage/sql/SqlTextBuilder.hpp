#pragma once

#include <string>
#include <string_view>

#include "qbkitlibrary/storage/sql/SqlValue.hpp"

namespace qb {

/// The text of a "where" clause. It is a type of its own so that a value can never be taken for SQL by accident.
class SqlCondition {
public:
    /// Holds for every row.
    SqlCondition() = default;
    /// Takes `text` as SQL: pass a constant, and use SqlTextBuilder::AND for anything that contains data.
    explicit SqlCondition(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// Writes statements as text. Values are always quoted; table and column names are the caller's constants.
namespace SqlTextBuilder {

/// The value as plain text; a real has at most 14 significant digits.
std::string text(const SqlValue& value);
/// `text` with `sub` put before every `character`.
std::string escape(std::string_view text, char character, std::string_view sub = "'");
/// NULL, or the value's text, escaped and in quotes.
std::string quote(const SqlValue& value, char quoteCharacter = '\'', std::string_view sub = "'");
/// The condition that every column equals its value.
SqlCondition AND(const SqlRow& values);

/// A query; empty arguments are left out.
std::string select(std::string_view columns, std::string_view table = {}, const SqlCondition& condition = {},
                   std::string_view extra = {});
/// A query in parentheses.
std::string subselect(std::string_view columns, std::string_view table = {}, const SqlCondition& condition = {},
                      std::string_view extra = {});
/// A statement that adds one row.
std::string insert(std::string_view table, const SqlRow& contents);
/// A statement that changes the matching rows.
std::string update(std::string_view table, const SqlRow& contents, const SqlCondition& condition = {});
/// A statement that deletes the matching rows.
std::string deleteFrom(std::string_view table, const SqlCondition& condition = {});

}  // namespace SqlTextBuilder

}  // namespace qb
