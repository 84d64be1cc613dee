#pragma once

#include <string>

#include "engine/native/Notifications.hpp"

namespace qb {

/// Required by `QBPush`. The credentials come from the settings "push.appKey" and "push.appSecret" when left empty.
struct QBPushConfig {
    std::string appKey{};
    std::string appSecret{};
    /// What a matched phrase is appended to; the setting "push.linkBaseURL" when empty.
    std::string linkBaseURL{};
    /// The regular expression that finds the phrase in an alert text.
    std::string linkRegex = "[Tt][Rr][Yy] [^[:punct:]]*";
};

/// Registers the device with the push service of the setting "push.baseURL", and follows the links of pushes.
class QBPush : public engine::Owner {
public:
    QBPush() { init(); }

    /// Reads the configuration and listens for pushes.
    void init();
    /// Follows the push's link; while the application is in front, only if the player wants to.
    void receivedNotification(const engine::NotificationEvent& event);

private:
    void registerDevice(const std::string& token) const;
    void followLink(const std::string& alertText) const;

    QBPushConfig config_;
};

}  // namespace qb
