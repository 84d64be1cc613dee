#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Open-ended data. Only declared here: a source file that looks inside includes <nlohmann/json.hpp>.
using Json = nlohmann::json;

}  // namespace engine
