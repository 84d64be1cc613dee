#include "qbkitlibrary/storage/JsonText.hpp"

#include <nlohmann/json.hpp>

namespace qb {

using engine::Json;

namespace {

bool isNestedWithin(const Json& value, int levels) {
    if (!value.is_structured()) return true;
    return levels > 0 && std::all_of(value.begin(), value.end(),
                                     [levels](const Json& child) { return isNestedWithin(child, levels - 1); });
}

}  // namespace

Json decodeJson(std::string_view text) {
    constexpr int deepestNesting = 200;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded() || !isNestedWithin(value, deepestNesting)) return nullptr;
    return value;
}

std::string encodeJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string parameterText(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : encodeJson(value);
}

}  // namespace qb
