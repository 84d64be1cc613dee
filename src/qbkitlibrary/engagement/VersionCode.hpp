#pragma once

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/Strings.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"

namespace qb {

/// The build's version code; 0 when it does not know it.
inline double currentVersionCode() { return buildSettings() ? buildSettings()->versionCode.value_or(0) : 0; }

/// A stored version code, which may be a number or its text.
inline std::optional<double> versionCodeIn(const Json& value) {
    if (value.is_string()) return toNumber(value.get<std::string>());
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

}  // namespace qb
