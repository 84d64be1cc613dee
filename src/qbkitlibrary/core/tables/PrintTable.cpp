/*
 * Renders a nested value, or a display object with its children, as indented text for the console.
 * Each `printTable` call on JSON or a display object uses a short-lived `TablePrinter`; a
 * table-like object is first copied to JSON and then takes that same path. Inside the printer
 * `walk`, `printEntries` and `printNestedEntry` call one another once per nesting level. Their
 * text goes through `put`, which collects it in `message_` until `flush` sends it, so a closing
 * `flush` must end every print.
 */
#include "qbkitlibrary/core/tables/PrintTable.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace qb {
namespace {

std::string tableText(const void* address) { return fmt::format("table: {}", address); }

class TablePrinter {
public:
    // A custom indent wins over `indentSize`, and a negative size counts as 0 because a string
    // length cannot be negative. The options are held by reference and must outlive the printer.
    explicit TablePrinter(const PrintTableOptions& options)
        : options_(options), unit_(options.customIndent.value_or(std::string(std::max(options.indentSize, 0), ' '))) {}

    void printPlain(const Json& value) {
        put(unit_ + injectiveToString(value));
        flush();
    }

    // The outermost entries have depth 1. With `maxDepth` 1 they are printed, while a table nested
    // in them shows only the limit line.
    void printNested(const auto& table) {
        put(unit_ + tableText(&table) + " {\n");
        walk(table, unit_ + unit_, 1);
        put(unit_ + "}");
        flush();
    }

private:
    /// Consoles cut overlong messages short.
    static constexpr int kPiecesPerMessage = 7000;

    void walk(const auto& table, const std::string& indent, int depth) {
        if (options_.maxDepth && depth > *options_.maxDepth) return put(indent + "(max depth limit reached)\n");
        printEntries(table, indent, depth);
    }

    void printEntries(const Json& table, const std::string& indent, int depth) {
        // For a display object this drops just the property table; its children are printed by the
        // other overload.
        if (options_.dontPrintNonChildren) return;
        for (const TableKey& key : table::keys(table)) {
            // `table::keys` leaves out null entries, so `find` cannot return null here. The
            // reference matters too: `skipValues` is matched against the address of the nested
            // table itself.
            const Json& value = *table::find(table, key);
            if (value.is_structured()) {
                printNestedEntry(key, value, indent, depth);
            } else if (const auto head = entryHead(key, indent)) {
                put(*head + injectiveToString(value) + ",\n");
            }
        }
    }

    void printEntries(const DisplayObject& object, const std::string& indent, int depth) {
        const Json properties{{"x", object.x},
                              {"y", object.y},
                              {"xScale", object.xScale},
                              {"yScale", object.yScale},
                              {"alpha", object.alpha},
                              {"rotation", object.rotation},
                              {"width", object.width()},
                              {"height", object.height()},
                              {"isVisible", object.isVisible}};
        printEntries(properties, indent, depth);

        const auto* group = dynamic_cast<const Group*>(&object);
        if (!group || !options_.printChildren) return;
        std::size_t position = 0;
        // Children are keyed from 1, so 1 in `skipKeys` leaves out the first child.
        for (const auto& child : group->children()) printNestedEntry(++position, *child, indent, depth);
    }

    void printNestedEntry(const TableKey& key, const auto& table, const std::string& indent, int depth) {
        // The key is tested before the address, so an entry matching both `skipKeys` and
        // `skipValues` gets the shorter skipped line.
        const auto head = entryHead(key, indent);
        if (!head) return;
        if (options_.skipValues.contains(&table)) return put(*head + tableText(&table) + " { (skipped) },\n");
        put(*head + tableText(&table) + " {\n");
        walk(table, indent + unit_, depth + 1);
        put(indent + "},\n");
    }

    /// The start of an entry's line; nothing for a skipped key, whose whole line is printed here.
    std::optional<std::string> entryHead(const TableKey& key, const std::string& indent) {
        // Going through JSON lets names be quoted and positions not: position 1 gives [1], the
        // name "1" gives ["1"].
        const Json keyValue = std::visit([](const auto& place) { return Json(place); }, key);
        const std::string head = indent + "[" + injectiveToString(keyValue) + "] = ";
        if (!options_.skipKeys.contains(key)) return head;
        put(head + "(skipped),\n");
        return std::nullopt;
    }

    void put(const std::string& piece) {
        // The limit counts pieces, not characters. Flushing before the append means that piece
        // 7001 opens the next message and no piece is split.
        if (pieces_ == kPiecesPerMessage) flush();
        message_ += piece;
        ++pieces_;
    }

    void flush() {
        // Sends the collected text and leaves the continuation heading as the start of the next
        // message.
        printLine(std::exchange(message_, "printTable call (cont.) :\n"));
        pieces_ = 0;
    }

    const PrintTableOptions& options_;
    std::string unit_;
    std::string message_ = "printTable call :\n";
    int pieces_ = 0;
};

}  // namespace

std::string injectiveToString(const Json& value) {
    if (value.is_string()) return '"' + value.get<std::string>() + '"';
    if (value.is_structured()) return tableText(&value);
    // Fourteen significant digits hide rounding noise: 0.1 + 0.2 prints as 0.3, and 1.0 as 1.
    if (value.is_number_float()) return fmt::format("{:.14g}", value.get<double>());
    return value.is_null() ? "nil" : value.dump();
}

void printTable(const Json& value, const PrintTableOptions& options) {
    value.is_structured() ? TablePrinter(options).printNested(value) : TablePrinter(options).printPlain(value);
}

// Copying reads every value, so printing a lazy table forces its thunks.
void printTable(const TableLike& table, const PrintTableOptions& options) {
    printTable(QBNonStandardTableUtil::generalTableCopy(table), options);
}

void printTable(const DisplayObject& object, const PrintTableOptions& options) {
    TablePrinter(options).printNested(object);
}

}  // namespace qb
