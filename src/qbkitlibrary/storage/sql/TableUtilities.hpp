#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Joins and reshapes lists and maps on their way into a statement.
namespace qb::TableUtilities {

using TextTable = std::map<std::string, std::string>;
/// Rewrites a key or a value; giving nothing keeps it as it is.
using Filter = std::function<std::optional<std::string>(const std::string&)>;

/// Every entry as key, separator and value, sorted by that whole text and joined.
std::string fullconcat(const TextTable& table, std::string_view keyValueSeparator = "=",
                       std::string_view pairSeparator = ",", const Filter& keyFilter = {},
                       const Filter& valueFilter = {});

/// The keys joined and the values joined, in corresponding order.
std::pair<std::string, std::string> twostr(const TextTable& table, std::string_view keySeparator = ",",
                                           std::string_view valueSeparator = ",", const Filter& keyFilter = {},
                                           const Filter& valueFilter = {});

/// `destination` with each element mapped to its last position, counted from 1.
template <class T>
std::map<T, std::size_t> arraytorecord(const std::vector<T>& list, std::map<T, std::size_t> destination = {}) {
    for (std::size_t index = 0; index < list.size(); ++index) destination[list[index]] = index + 1;
    return destination;
}

/// Reverses the list in place.
template <class T>
void invert(std::vector<T>& list) {
    std::ranges::reverse(list);
}

/// `destination` with every entry of `table` copied over it.
template <class Map>
Map copyto(const Map& table, Map destination = {}) {
    for (const auto& [key, value] : table) destination.insert_or_assign(key, value);
    return destination;
}

/// A function that gives the first `count` elements (by default all) in turn, without end.
template <class T>
std::function<T()> cycle(std::vector<T> list, std::optional<std::size_t> count = {}) {
    const std::size_t period = count.value_or(list.size());
    return [list = std::move(list), period, next = std::size_t{0}]() mutable {
        if (next >= period) next = 0;
        return list.at(next++);
    };
}

}  // namespace qb::TableUtilities
