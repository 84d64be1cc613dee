#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"

namespace qb {

/// Optional: what the settings read as until they are written.
struct QBSettingsConfig {
    engine::Json defaults = engine::Json::object();
};

}  // namespace qb
