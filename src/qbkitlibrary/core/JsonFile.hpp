#pragma once

#include <string_view>

#include "engine/files/Directory.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// The JSON object in a file that the foundation itself needs, or null. A file that exists but gives no object is
/// reported as an error hit in the name of `module`.
Json readJsonObject(std::string_view module, std::string_view fileName, Directory directory);

}  // namespace qb
