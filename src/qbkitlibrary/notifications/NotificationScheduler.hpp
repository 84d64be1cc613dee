#pragma once

#include <ctime>
#include <variant>

#include "engine/native/Notifications.hpp"
#include "engine/native/Plugins.hpp"

namespace qb {

/// So long from now, or at that date in coordinated universal time.
using NotificationTime = std::variant<engine::Seconds, std::tm>;

/// Something that hands local notifications to the system.
class NotificationScheduler : public engine::Plugin {
public:
    /// The library's own plug-in, and the engine's.
    static constexpr const char* nativePlugin = "QBNNativeLocalNotifications";
    static constexpr const char* enginePlugin = "plugin.notifications";

    virtual std::optional<engine::NotificationId> scheduleNotification(const NotificationTime& when,
                                                                       const engine::Notification& notification) = 0;
    /// Cancels that notification or, without an identifier, every one.
    virtual void cancelNotification(std::optional<engine::NotificationId> id) = 0;
    /// Asks for remote notifications too, if it can. The device token follows in a `NotificationEvent`.
    virtual void registerForPushNotifications() {}
};

/// The bridge to the library's scheduling plug-in. Without the plug-in it does nothing.
class QBNativeLocalNotifications : public NotificationScheduler {
public:
    QBNativeLocalNotifications();

    /// Whether the plug-in is there and works on this system.
    bool isAvailable() const;
    std::optional<engine::NotificationId> scheduleNotification(const NotificationTime& when,
                                                               const engine::Notification& notification) override;
    void cancelNotification(std::optional<engine::NotificationId> id) override;

private:
    NotificationScheduler* plugin_;
};

/// The best that the build has: the library's plug-in, the engine's, or the engine's built-in schedule.
NotificationScheduler& chooseNotificationScheduler();

}  // namespace qb
