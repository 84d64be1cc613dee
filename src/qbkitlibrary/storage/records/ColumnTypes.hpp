#pragma once

#include <optional>

#include "engine/base/Json.hpp"
#include "qbkitlibrary/storage/sql/SqlValue.hpp"

namespace qb {

/// An attribute that is written as NULL when empty; an empty `std::optional` is left out of the statement instead.
template <class T>
struct Nullable : std::optional<T> {
    using std::optional<T>::optional;
};

/// The types an attribute can have, and how they are stored. Booleans and tables are stored as text.
/// `encode` gives nothing for a value to leave out; `decode` is false when the cell holds another type.
namespace column {

std::optional<SqlValue> encode(const std::string& value);
std::optional<SqlValue> encode(const char* value);
std::optional<SqlValue> encode(std::int64_t value);
std::optional<SqlValue> encode(int value);
std::optional<SqlValue> encode(double value);
std::optional<SqlValue> encode(bool value);
std::optional<SqlValue> encode(const engine::Json& value);

bool decode(const SqlValue& cell, std::string& value);
bool decode(const SqlValue& cell, std::int64_t& value);
bool decode(const SqlValue& cell, int& value);
bool decode(const SqlValue& cell, double& value);
bool decode(const SqlValue& cell, bool& value);
bool decode(const SqlValue& cell, engine::Json& value);

template <class T>
std::optional<SqlValue> encode(const std::optional<T>& value) {
    return value ? encode(*value) : std::nullopt;
}

template <class T>
std::optional<SqlValue> encode(const Nullable<T>& value) {
    return value ? encode(*value) : SqlValue(nullValue);
}

template <class T>
bool decode(const SqlValue& cell, std::optional<T>& value) {
    return decode(cell, value.emplace());
}

}  // namespace column

}  // namespace qb
