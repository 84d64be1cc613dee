/*
 * Turns a map of strings into joined text, either as key and value pairs or as two parallel lists.
 * Both ways pass keys and values through optional filters first.
 */
#include "qbkitlibrary/storage/sql/TableUtilities.hpp"

#include <fmt/format.h>

namespace qb::TableUtilities {

namespace {

std::string applyFilter(const Filter& filter, const std::string& text) {
    // An unset filter must not be called, as an empty std::function throws.
    return filter ? filter(text).value_or(text) : text;
}

}  // namespace

std::string fullconcat(const TextTable& table, std::string_view keyValueSeparator, std::string_view pairSeparator,
                       const Filter& keyFilter, const Filter& valueFilter) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : table) {
        pairs.push_back(
            fmt::format("{}{}{}", applyFilter(keyFilter, key), keyValueSeparator, applyFilter(valueFilter, value)));
    }
    // Filters and the separator can change the map's order, so the finished texts are sorted:
    // "a1=x" comes before "a=y".
    std::ranges::sort(pairs);
    return fmt::to_string(fmt::join(pairs, pairSeparator));
}

std::pair<std::string, std::string> twostr(const TextTable& table, std::string_view keySeparator,
                                           std::string_view valueSeparator, const Filter& keyFilter,
                                           const Filter& valueFilter) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    // Keys and values are gathered in one pass and not sorted again after filtering, so the nth
    // key still belongs to the nth value.
    for (const auto& [key, value] : table) {
        keys.push_back(applyFilter(keyFilter, key));
        values.push_back(applyFilter(valueFilter, value));
    }
    return {fmt::to_string(fmt::join(keys, keySeparator)), fmt::to_string(fmt::join(values, valueSeparator))};
}

}  // namespace qb::TableUtilities
