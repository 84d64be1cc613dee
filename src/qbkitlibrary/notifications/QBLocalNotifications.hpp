#pragma once

#include <vector>

#include "qbkitlibrary/notifications/NotificationScheduler.hpp"
#include "qbkitlibrary/notifications/TimeWindow.hpp"

namespace qb {

struct LocalNotification {
    std::string alert;
    std::optional<int> badge{};
    /// "default" is the system's own sound.
    std::optional<std::string> sound{};
    /// Comes back with the notification; "pretty" names it to analytics.
    std::map<std::string, std::string> custom{};
    std::optional<TimeWindow> timeWindow{};
};

/// Optional: the game's notifications by name.
struct QBLocalNotificationsConfig {
    std::map<std::string, LocalNotification> entries{};
    /// Keeps reminders off until the player turns them on.
    bool startsDisabled = false;
};

/// Schedules reminders, and keeps the player's switch for them.
class QBLocalNotifications {
public:
    struct Registration {
        /// Whether every occurrence was scheduled; otherwise none was.
        bool scheduled = false;
        /// Whether that was because the switch is off.
        bool disabled = false;
        std::vector<Occurrence> occurrences{};
    };

    QBLocalNotifications();

    /// The configured notification of that name, which carries the name as its "pretty".
    const LocalNotification& entry(const std::string& name) const;

    /// Schedules the notification and its repeats, each kept inside the time window, whatever the switch says.
    Registration registerNotification(const LocalNotification& notification, engine::Seconds secondsFromNow,
                                      int repeatTimes = 0, engine::Seconds repeatAfterSeconds = {});
    /// The same while the switch is on.
    Registration registerIfEnabled(const LocalNotification& notification, engine::Seconds secondsFromNow,
                                   int repeatTimes = 0, engine::Seconds repeatAfterSeconds = {});
    /// Schedules the alert, badge and sound for that date, without window or switch.
    void registerUTC(const LocalNotification& notification, const std::tm& utcDate);
    /// Cancels every scheduled notification.
    void unregisterAll() { scheduler_.cancelNotification(std::nullopt); }
    /// Clears the number on the application's icon while the switch is on.
    void clearBadge() const;

    /// That moment, or this one, on the calendar of coordinated universal time.
    static std::tm formatUTCDate(engine::WallTime time);
    static std::tm getUTCDate() { return formatUTCDate(engine::wallNow()); }

    /// Reads the switch and, when it is on, asks the system for permission.
    bool initEnableLocalNotifications();
    bool getEnableLocalNotifications() const { return isEnabled_; }
    /// Saves a changed or forced switch. On asks for permission; off cancels everything.
    void setEnableLocalNotifications(bool enabled, bool force = false);

private:
    void requestPermission();

    QBLocalNotificationsConfig& config_ = engine::require<QBLocalNotificationsConfig>();
    NotificationScheduler& scheduler_ = chooseNotificationScheduler();
    bool isEnabled_ = false;
};

inline QBLocalNotifications& localNotifications() { return engine::require<QBLocalNotifications>(); }

}  // namespace qb
