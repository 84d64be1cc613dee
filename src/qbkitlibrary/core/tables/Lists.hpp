#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "qbkitlibrary/core/math/RandomDraws.hpp"

/// Operations on lists: any container with `size`, `operator[]` and `push_back`, JSON arrays included.
/// Indexes count from 0.
namespace qb::table {

/// Exchanges the values at two indexes or keys.
void swap(auto& container, const auto& first, const auto& second) {
    std::ranges::swap(container[first], container[second]);
}

/// Puts the list into a random order.
void shuffle(auto& list) {
    for (std::size_t count = list.size(); count > 1; --count) table::swap(list, count - 1, randomIndex(count));
}

/// A random entry of a list that is not empty.
auto sortElem(const auto& list) { return list[randomIndex(list.size())]; }

/// How many entries equal the value.
std::size_t instances(const auto& list, const auto& value) { return std::count(list.begin(), list.end(), value); }

/// Appends the entries of `tail` to the list, which may be the same one.
void concatArray(auto& list, const auto& tail) {
    for (std::size_t index = 0, count = tail.size(); index < count; ++index) list.push_back(tail[index]);
}

/// A new list: the entries of `head`, then those of `tail`.
auto concatArrayCopy(auto head, const auto& tail) {
    concatArray(head, tail);
    return head;
}

/// Appends the entries of `others` that the list does not hold yet.
void unionArray(auto& list, const auto& others) {
    for (const auto& entry : others) {
        if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
    }
}

/// Gathers the entries from `left` to `right` that sort before the pivot in front of it; gives the pivot's new index.
template <class SortFunc = std::less<>>
std::size_t partition(auto& list, std::size_t left, std::size_t right, std::size_t pivotIndex, SortFunc sortFunc = {}) {
    table::swap(list, pivotIndex, right);
    std::size_t store = left;
    for (std::size_t index = left; index < right; ++index) {
        if (sortFunc(list[index], list[right])) table::swap(list, index, store++);
    }
    table::swap(list, right, store);
    return store;
}

/// Sorts the entries from `left` to `right`, both included. Not stable, but equal entries fall alike everywhere.
template <class SortFunc = std::less<>>
void quicksort(auto& list, std::size_t left, std::size_t right, SortFunc sortFunc = {}) {
    while (left < right) {
        const std::size_t pivot = table::partition(list, left, right, left + (right - left) / 2, sortFunc);
        // Recursing into the shorter side only keeps the stack shallow, even for a list of equal entries.
        if (pivot - left < right - pivot) {
            if (pivot > left) table::quicksort(list, left, pivot - 1, sortFunc);
            left = pivot + 1;
        } else {
            table::quicksort(list, pivot + 1, right, sortFunc);
            right = pivot - 1;
        }
    }
}

/// Sorts the whole list.
template <class SortFunc = std::less<>>
void quicksort(auto& list, SortFunc sortFunc = {}) {
    if (!list.empty()) table::quicksort(list, 0, list.size() - 1, sortFunc);
}

}  // namespace qb::table
