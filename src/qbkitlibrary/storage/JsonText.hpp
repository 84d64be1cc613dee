#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.hpp"

namespace qb {

/// Decodes text from outside. Null when it is not JSON, or is nested so deeply that walking it could overflow the
/// stack.
engine::Json decodeJson(std::string_view text);

/// Compact JSON text with sorted keys. Bytes that are not UTF-8 are replaced, so one bad text cannot block a save.
std::string encodeJson(const engine::Json& value);

/// A value as a parameter of a request: a text as it is, anything else as JSON.
std::string parameterText(const engine::Json& value);

}  // namespace qb
