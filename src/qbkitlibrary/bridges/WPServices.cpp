/*
 * Translates rating, the anonymous id, sharing and local notifications into named native events.
 * An answer of an unexpected type becomes an empty text or no id rather than an error.
 * `installWPPlugins` makes the tracker and the scheduler available under the names by which
 * plug-ins are looked up.
 */
#include "qbkitlibrary/bridges/WPServices.hpp"

#include "qbkitlibrary/bridges/QBGAWrapper.hpp"
#include "qbkitlibrary/bridges/WPEvent.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"

namespace qb {

namespace {

// Null stands for absence here: `dispatchWPEvent` drops null fields, so the native side does not
// get the key at all.
Json fieldOrAbsent(const auto& optional) { return optional ? Json(*optional) : Json(); }

// Moves from C's offsets to plain calendar numbers: a `tm_year` of 124, `tm_mon` of 0 and
// `tm_wday` of 0 become 2024, 1 and 1. A negative `tm_isdst`, which means unknown, becomes false.
Json calendarRecord(const std::tm& date) {
    return {{"year", date.tm_year + 1900}, {"month", date.tm_mon + 1}, {"day", date.tm_mday},
            {"hour", date.tm_hour},        {"min", date.tm_min},       {"sec", date.tm_sec},
            {"wday", date.tm_wday + 1},    {"yday", date.tm_yday + 1}, {"isdst", date.tm_isdst > 0}};
}

}  // namespace

void RateWrapper::rate() { dispatchWPEvent("WP8-rateApp"); }

std::string SystemInfoWrapper::getAnonId() {
    const Json id = dispatchWPEvent("WP8-getAnonId");
    return id.is_string() ? id.get<std::string>() : "";
}

void WPShareWrapper::share(const Share& options) {
    // Without an image the file name still goes out, as an empty text, since only nulls are
    // dropped.
    dispatchWPEvent("WP8-QBShare", {{"message", fieldOrAbsent(options.message)},
                                    {"url", fieldOrAbsent(options.url)},
                                    {"filename", options.image ? options.image->filename : ""}});
}

std::optional<NotificationId> WPLocalNotifications::scheduleNotification(const NotificationTime& when,
                                                                         const Notification& notification) {
    Json fields{{"alert", notification.alert}};
    if (buildSettings()) fields["title"] = buildSettings()->appName;
    // Exactly one of the two time fields is sent, depending on which kind `when` holds.
    if (const auto* delay = std::get_if<Seconds>(&when)) {
        fields["secondsFromNow"] = delay->count();
    } else {
        fields["coordinatedUniversalTime"] = calendarRecord(std::get<std::tm>(when));
    }
    const Json id = dispatchWPEvent("WP8-scheduleNotification", std::move(fields));
    return id.is_number_integer() ? std::optional(id.get<NotificationId>()) : std::nullopt;
}

void WPLocalNotifications::cancelNotification(std::optional<NotificationId> id) {
    dispatchWPEvent("WP8-cancelNotification", {{"notificationId", fieldOrAbsent(id)}});
}

void installWPPlugins() {
    if (storeFlags().microsoft) providePlugin<QBGAWrapper>(AnalyticsTracker::name);
    // A scheduler that is already registered is kept, so a second call does not replace it.
    if (platform().winphone && !findPlugin<NotificationScheduler>(NotificationScheduler::nativePlugin)) {
        providePlugin<WPLocalNotifications>(NotificationScheduler::nativePlugin);
    }
}

}  // namespace qb
