/*
 * Schedules and cancels local notifications through one of three interchangeable schedulers.
 * `chooseNotificationScheduler` prefers the bridge to the native plug-in, then the engine's
 * plug-in, then the built-in schedule, so its caller always gets one to work with. The bridge
 * hands calls on to its plug-in and ignores them without one.
 */
#include "qbkitlibrary/notifications/NotificationScheduler.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/natives/NativePlugin.hpp"

namespace qb {

namespace {

struct BuiltInScheduler : NotificationScheduler {
    std::optional<NotificationId> scheduleNotification(const NotificationTime& when,
                                                       const Notification& notification) override {
        if (const auto* delay = std::get_if<Seconds>(&when))
            return native().notifications().schedule(*delay, notification);
        // A copy, because `timegm` may normalise the fields it is given and `when` is const.
        std::tm date = std::get<std::tm>(when);
        // `timegm` reads the fields as UTC, so an hour of 12 means noon UTC, not local noon.
        return native().notifications().schedule(std::chrono::system_clock::from_time_t(timegm(&date)), notification);
    }

    void cancelNotification(std::optional<NotificationId> id) override {
        // Without an id, every notification is cancelled, not none.
        id ? native().notifications().cancel(*id) : native().notifications().cancelAll();
    }
};

}  // namespace

QBNativeLocalNotifications::QBNativeLocalNotifications() : plugin_(takePlugin<NotificationScheduler>(nativePlugin)) {}

bool QBNativeLocalNotifications::isAvailable() const {
    // The plug-in needs API level 21, which came with Android 5.
    return plugin_ && (!platform().android || platform().majorVersion >= 5);
}

std::optional<NotificationId> QBNativeLocalNotifications::scheduleNotification(const NotificationTime& when,
                                                                               const Notification& notification) {
    // Callers must expect an empty id, which is what they get without the plug-in.
    return plugin_ ? plugin_->scheduleNotification(when, notification) : std::nullopt;
}

void QBNativeLocalNotifications::cancelNotification(std::optional<NotificationId> id) {
    if (plugin_) plugin_->cancelNotification(id);
}

NotificationScheduler& chooseNotificationScheduler() {
    // A bridge whose plug-in exists is still passed over on Android before version 5.
    if (auto& bridge = require<QBNativeLocalNotifications>(); bridge.isAvailable()) return bridge;
    if (auto* plugin = findPlugin<NotificationScheduler>(NotificationScheduler::enginePlugin)) return *plugin;
    print("ERROR : QBLocalNotifications : init - {} not found, using the built-in schedule",
          NotificationScheduler::enginePlugin);
    return require<BuiltInScheduler>();
}

}  // namespace qb
