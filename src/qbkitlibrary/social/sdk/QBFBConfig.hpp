#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Runtime.hpp"
#include "qbkitlibrary/i18n/TextOptions.hpp"

namespace qb {

/// A post on the player's wall. Its three required texts may be localisation keys.
struct WallPost {
    std::string name;
    std::string caption;  ///< May hold "%{device_name}".
    std::string link;
    std::string description;  ///< May hold "%{store_name}".
    std::map<std::string, PlaceholderValue> captionOptions;
    std::map<std::string, PlaceholderValue> descriptionOptions;
    /// Passed to the dialog as they are.
    std::map<std::string, std::string> otherFields;
};

/// Optional: what the social-network modules know about the game.
struct QBFBConfig {
    std::string appId;
    /// The application's own token, with which the first version of the client reports scores. A secret.
    std::string appToken;
    /// The post that unlocks whatever unlocks by sharing.
    WallPost shareInfo;
    bool dontReconnectOnStart = false;
    /// How long a request may go unanswered; each client has a default.
    std::optional<engine::Millis> timeoutTime;
};

/// The provided configuration, or an empty one.
inline QBFBConfig facebookConfig() {
    const auto* provided = engine::findModule<QBFBConfig>();
    return provided ? *provided : QBFBConfig{};
}

}  // namespace qb
