#pragma once

#include "engine/native/Native.hpp"
#include "qbkitlibrary/notifications/NotificationScheduler.hpp"

// The Windows Phone bridges that have a single purpose.
namespace qb {

namespace RateWrapper {
/// Opens the store's rating page.
void rate();
}  // namespace RateWrapper

namespace SystemInfoWrapper {
/// The device's anonymous identifier; empty when the native side gives none.
std::string getAnonId();
}  // namespace SystemInfoWrapper

namespace WPShareWrapper {
/// Shares the message, the address and the image's file name.
void share(const engine::Share& options);
}  // namespace WPShareWrapper

/// Schedules a notification's alert under the application's name.
class WPLocalNotifications : public NotificationScheduler {
public:
    std::optional<engine::NotificationId> scheduleNotification(const NotificationTime& when,
                                                               const engine::Notification& notification) override;
    void cancelNotification(std::optional<engine::NotificationId> id) override;
};

/// Registers the bridges that take the place of plug-ins in this build: the tracker for the Microsoft store, and the
/// notification scheduler on Windows Phone.
void installWPPlugins();

}  // namespace qb
