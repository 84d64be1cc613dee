/*
 * Converts attribute values to SQL cells and back. Each decode accepts the cell types that can
 * hold its value without loss and otherwise returns false, which leaves the reaction to the
 * caller.
 */
#include "qbkitlibrary/storage/records/ColumnTypes.hpp"

#include <nlohmann/json.hpp>
#include <strings.h>

#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb::column {

namespace {

// Leaves the value untouched when the cell holds another type.
template <class T>
bool takeCell(const SqlValue& cell, T& value) {
    const T* held = std::get_if<T>(&cell);
    if (held) value = *held;
    return held != nullptr;
}

}  // namespace

std::optional<SqlValue> encode(const std::string& value) { return value; }
// Without this overload a string literal would convert to bool, not to std::string.
std::optional<SqlValue> encode(const char* value) { return std::string(value); }
std::optional<SqlValue> encode(std::int64_t value) { return value; }
std::optional<SqlValue> encode(int value) { return std::int64_t{value}; }
std::optional<SqlValue> encode(double value) { return value; }
std::optional<SqlValue> encode(bool value) { return encode(value ? "true" : "false"); }

std::optional<SqlValue> encode(const engine::Json& value) {
    return value.is_null() ? std::nullopt : encode(encodeJson(value));
}

bool decode(const SqlValue& cell, std::string& value) { return takeCell(cell, value); }

bool decode(const SqlValue& cell, std::int64_t& value) {
    // A REAL column hands whole numbers back as reals.
    double real = 0;
    if (!takeCell(cell, real)) return takeCell(cell, value);
    // Refuses 3.5, NaN and infinities, as well as anything beyond 2^53, where doubles no longer
    // tell neighbouring whole numbers apart.
    if (real != std::trunc(real) || std::abs(real) > 0x1p53) return false;
    value = static_cast<std::int64_t>(real);
    return true;
}

bool decode(const SqlValue& cell, int& value) {
    std::int64_t wide = 0;
    // 2147483648 is refused here rather than wrapped to a negative int.
    if (!decode(cell, wide) || !std::in_range<int>(wide)) return false;
    value = static_cast<int>(wide);
    return true;
}

bool decode(const SqlValue& cell, double& value) {
    std::int64_t whole = 0;
    if (!takeCell(cell, whole)) return takeCell(cell, value);
    value = static_cast<double>(whole);
    return true;
}

bool decode(const SqlValue& cell, bool& value) {
    const auto* text = std::get_if<std::string>(&cell);
    // Any text but "true", in whatever letter case, reads as false and still counts as decoded.
    if (text) value = strcasecmp(text->c_str(), "true") == 0;
    return text != nullptr;
}

bool decode(const SqlValue& cell, engine::Json& value) {
    const auto* text = std::get_if<std::string>(&cell);
    if (text) value = decodeJson(*text);
    // Only arrays and objects count as tables. The value has been overwritten even when this gives
    // false.
    return text && value.is_structured();
}

}  // namespace qb::column
