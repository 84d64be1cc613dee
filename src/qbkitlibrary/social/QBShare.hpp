#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/FileRef.hpp"
#include "qbkitlibrary/i18n/TextOptions.hpp"

namespace qb {

/// What is shared: a message, an image or both. An empty text counts as absent.
struct QBShareRequest {
    /// The name of the wall post; by default the application's.
    std::string appName;
    /// The caption of the wall post.
    std::string caption;
    /// A text or a localisation key; it may hold "%{store_name}".
    std::string message;
    std::map<std::string, PlaceholderValue> messageOptions;
    /// The first of these that is given is shared; without either, the setting "app.siteHost".
    std::string url, link;
    std::optional<engine::FileRef> image;
    /// The service that Android and Windows Phone are asked for.
    std::string serviceName;
    std::vector<std::string> hashtags;
};

namespace QBShare {

/// Shares on a later tick, by the platform's own means. Where there are none it posts on the social network, and tells
/// the result in an alert.
void share(QBShareRequest requestParams);

}  // namespace QBShare
}  // namespace qb
