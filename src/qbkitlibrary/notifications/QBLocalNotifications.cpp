/*
 * Turns reminders into calls on the chosen scheduler and keeps one saved switch beside them. A
 * registration first checks all its occurrences against the time window and schedules only if each
 * is admitted, so a refusal leaves nothing half done. The constructor reads the switch;
 * registerIfEnabled and clearBadge heed it, while registerNotification and registerUTC do not.
 * Turning it on asks for permission, and turning it off cancels what is scheduled.
 */
#include "qbkitlibrary/notifications/QBLocalNotifications.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/native/Native.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {

namespace {

constexpr const char* kQBLocalNotificationsEnabled = "kQBLocalNotificationsEnabled";

Notification forTheSystem(const LocalNotification& notification) {
    // Android plays its own sound when none is named, and would look for a file called "default".
    const bool isSoundImplied = platform().android && notification.sound == "default";
    return {notification.alert, notification.badge, isSoundImplied ? std::nullopt : notification.sound,
            notification.custom};
}

}  // namespace

QBLocalNotifications::QBLocalNotifications() {
    // Writes into the shared configuration itself, since config_ is a reference. A "pretty" that
    // an entry already has is kept.
    for (auto& [name, notification] : config_.entries) notification.custom.try_emplace("pretty", name);
    initEnableLocalNotifications();
}

const LocalNotification& QBLocalNotifications::entry(const std::string& name) const {
    expect(config_.entries.contains(name), "ERROR : QBLocalNotifications : entry - '{}' is not configured", name);
    return config_.entries.at(name);
}

QBLocalNotifications::Registration QBLocalNotifications::registerNotification(const LocalNotification& notification,
                                                                              Seconds secondsFromNow, int repeatTimes,
                                                                              Seconds repeatAfterSeconds) {
    std::vector<Occurrence> occurrences;
    for (int repeat = 0; repeat <= repeatTimes; ++repeat) {
        // The first delay leaves the repeat interval out, because zero times an infinite interval
        // is not a number and would spoil a single notification. With 60 s, two repeats and 3600
        // s, the delays are 60, 3660 and 7260 s.
        const Seconds delay = repeat == 0 ? secondsFromNow : secondsFromNow + repeat * repeatAfterSeconds;
        // This has to come before admit, which casts the delay to whole seconds. As nothing is
        // scheduled yet, the earlier repeats are dropped too.
        if (!std::isfinite(delay.count())) {
            sendErrorHit("QBLocalNotifications tried to register notification for inf");
            return {};
        }
        // A notification without a window gets the default one, 0 to 24, which admits every hour.
        occurrences.push_back(notification.timeWindow.value_or(TimeWindow()).admit(wallNow(), delay));
    }
    // The occurrences go back to the caller even on refusal, so it can see which of them fell
    // outside.
    if (!std::ranges::all_of(occurrences, &Occurrence::scheduled)) return {.occurrences = occurrences};

    for (const Occurrence& occurrence : occurrences) {
        scheduler_.scheduleNotification(occurrence.secondsFromNow, forTheSystem(notification));
    }
    return {.scheduled = true, .occurrences = occurrences};
}

QBLocalNotifications::Registration QBLocalNotifications::registerIfEnabled(const LocalNotification& notification,
                                                                           Seconds secondsFromNow, int repeatTimes,
                                                                           Seconds repeatAfterSeconds) {
    if (!isEnabled_) return {.disabled = true};
    return registerNotification(notification, secondsFromNow, repeatTimes, repeatAfterSeconds);
}

void QBLocalNotifications::registerUTC(const LocalNotification& notification, const std::tm& utcDate) {
    scheduler_.scheduleNotification(utcDate, {notification.alert, notification.badge, notification.sound});
}

void QBLocalNotifications::clearBadge() const {
    if (isEnabled_) native().setBadge(0);
}

std::tm QBLocalNotifications::formatUTCDate(WallTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm date{};
    gmtime_r(&seconds, &date);
    return date;
}

bool QBLocalNotifications::initEnableLocalNotifications() {
    isEnabled_ = settings().read(kQBLocalNotificationsEnabled, !config_.startsDisabled);
    if (isEnabled_) requestPermission();
    return isEnabled_;
}

void QBLocalNotifications::setEnableLocalNotifications(bool enabled, bool force) {
    // Force lets an unchanged value through, which saves it and asks for permission or cancels
    // once more.
    if (enabled == isEnabled_ && !force) return;
    isEnabled_ = enabled;
    settings().write(kQBLocalNotificationsEnabled, enabled);
    enabled ? requestPermission() : unregisterAll();
}

void QBLocalNotifications::requestPermission() {
    // iOS asks the player when something is first scheduled.
    if (!platform().ios) return;
    // The probe is due in a minute and is cancelled at once, so it only brings up the question.
    // The check on its identifier matters: cancelling without one would cancel every notification.
    if (const auto probe = scheduler_.scheduleNotification(Seconds(60), {.badge = 0}))
        scheduler_.cancelNotification(probe);
}

}  // namespace qb
