/*
 * Formats JSON values as numbered console lines and copies the unstructured ones to a file.
 * `QBLogger` reads the debug flag once, at construction, and supplies the label; `customPrint` has
 * no such check, so a direct call prints whatever the flag.
 */
#include "qbkitlibrary/diagnostics/QBLogger.hpp"

#include <cstdio>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/tables/PrintTable.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb {

void customPrint(std::string_view label, const std::vector<Json>& values) {
    printLine("");
    int position = 0;
    for (const Json& value : values) {
        if (value.is_null()) break;
        if (value.is_structured()) {
            print("{}:{}: ", label, ++position);
            printTable(value);
        } else {
            // Strings go out bare, as encoding them would add quotes and escapes.
            const std::string text = value.is_string() ? value.get<std::string>() : encodeJson(value);
            print("{}:{}: {}", label, ++position, text);
            // The result is discarded, so a reported failure does not stop the remaining values.
            std::ignore = files().append("log.txt", Directory::documents, text + "\n");
        }
    }
    // What was logged just before a crash is what matters most.
    std::fflush(stdout);
}

QBLogger::QBLogger() : isEnabled_(configQB().debug) {}

std::string_view QBLogger::labelOf(LogLevel level) {
    // Indexed by the enum value, so the order must match `LogLevel`.
    static constexpr std::array labels{"INFO", "WARNING", "ERROR", "CRITICAL"};
    return labels[static_cast<std::size_t>(level)];
}

}  // namespace qb
