#pragma once

#include <optional>
#include <set>
#include <string>

#include "qbkitlibrary/core/tables/TableLike.hpp"

namespace qb {

/// A value's text, with a string in double quotes so that "1" and 1 print differently.
std::string injectiveToString(const Json& value);

struct PrintTableOptions {
    std::optional<int> maxDepth;
    std::set<TableKey> skipKeys;
    /// The nested tables or child objects whose contents are left out.
    std::set<const void*> skipValues;
    int indentSize = 4;
    std::optional<std::string> customIndent;
    /// Whether a group's children are printed, and whether they alone are.
    bool printChildren = false;
    bool dontPrintNonChildren = false;
};

/// Prints a nested value to the console, one entry a line.
void printTable(const Json& value, const PrintTableOptions& options = {});
void printTable(const TableLike& table, const PrintTableOptions& options = {});
void printTable(const DisplayObject& object, const PrintTableOptions& options = {});

}  // namespace qb
