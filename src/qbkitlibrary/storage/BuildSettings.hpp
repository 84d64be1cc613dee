#pragma once

#include <optional>
#include <string>

namespace qb {

/// What the build says about itself in "QBBuildSettings.json".
struct QBBuildSettingsInfo {
    std::string appName;
    std::string bundleId;
    std::string version;
    /// The build number; the file may give it as a number or as a numeric text.
    std::optional<double> versionCode;
    std::optional<std::string> buildName;
    std::optional<std::string> parseEnvironment;
};

/// The record, read once; nothing when the file is absent or is not JSON.
const std::optional<QBBuildSettingsInfo>& buildSettings();

}  // namespace qb
