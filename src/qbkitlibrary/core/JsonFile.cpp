/*
 * Reads and parses a whole file, giving null for whatever is not an object; a file that is not
 * found is the one case left unreported.
 */
#include "qbkitlibrary/core/JsonFile.hpp"

#include <nlohmann/json.hpp>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"

namespace qb {

Json readJsonObject(std::string_view module, std::string_view fileName, Directory directory) {
    const FileContent content = files().read(fileName, directory);
    if (!content) {
        if (!content.error->isNotFound()) {
            sendErrorHit(fmt::format("{}: Could not read {}. Code {}, Reason: {}", module, fileName,
                                     content.error->code, content.error->reason));
        }
        return nullptr;
    }

    // Copying and merging recurse, so a file must not decide how deep they go.
    constexpr int kDeepestLevel = 16;
    // Refusing a value drops just that value, so a file nested too deeply still loads without its
    // deepest parts.
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepestLevel; };
    // With exceptions off, broken text gives a discarded value, which is no object and so reaches
    // the report below.
    Json document = Json::parse(content.bytes, isShallow, false);
    if (document.is_object()) return document;
    sendErrorHit(fmt::format("{}: {} is not a JSON object", module, fileName));
    return nullptr;
}

}  // namespace qb
