/*
 * Measures how long the application was away and reports what brought it back. Suspending or
 * exiting stores the time, a notification reads it to label its event hit, and an opening clears
 * it a moment later, so that the next absence is timed afresh. An opening through a link with
 * parameters is reported as well, under the sending game's name. The hits go through the analytics
 * module, and so are subject to its sampling.
 */
#include "qbkitlibrary/analytics/AppOpenings.hpp"

#include <nlohmann/json.hpp>

#include "engine/native/Notifications.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/QBPausableTimer.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {

namespace {

// Holds wall-clock seconds, or nothing once an opening has cleared it.
constexpr const char* kLastClosedAppTime = "kLastClosedAppTime";

std::int64_t wallSecondsNow() { return std::chrono::system_clock::to_time_t(wallNow()); }

// Whole days, rounded down and padded to two digits: 200000 seconds are 2.3 days and give "Days
// Away: 02". There is no label when no time is stored or the clock now stands before it.
std::optional<std::string> daysAwayLabel() {
    const auto closed = settings().readAs<double>(kLastClosedAppTime);
    const double days = closed ? (static_cast<double>(wallSecondsNow()) - *closed) / 86400 : -1;
    if (days < 0) return std::nullopt;
    return fmt::format("Days Away: {:02.0f}", std::floor(days));
}

// The link's parameters are one escaped JSON document, with the name at contents, data, appName. A
// missing name, or one that is not a string, gives "Unknown".
std::string senderOfLink(const std::string& escapedEnvelope) {
    const Json envelope = decodeJson(urlUnescape(escapedEnvelope));
    const Json::json_pointer appName("/contents/data/appName");
    return envelope.contains(appName) && envelope[appName].is_string() ? envelope[appName].get<std::string>()
                                                                       : "Unknown";
}

}  // namespace

AppOpenings::AppOpenings(QBAnalytics& analytics) : analytics_(analytics) {
    runtime().addEventListener<SystemEvent>(*this, [this](const SystemEvent& event) { onSystemEvent(event); });
    runtime().addEventListener<NotificationEvent>(*this, [this](const auto& event) { onNotification(event); });
}

void AppOpenings::onSystemEvent(const SystemEvent& event) {
    using enum SystemEvent::Type;
    if (event.type == applicationSuspend || event.type == applicationExit) {
        // The first time stands, so an exit that follows a suspension does not shorten the
        // absence.
        if (!settings().readAs<double>(kLastClosedAppTime)) settings().write(kLastClosedAppTime, wallSecondsNow());
    } else if (event.type == applicationOpen) {
        // The notification that caused the opening may come just after it, and needs the time.
        require<QBPausableTimer>().newTimer(*this, 100ms, [] { settings().write(kLastClosedAppTime, nullptr); }, 1,
                                            {.isListed = true});
        const auto url = Url::parse(event.url.value_or(""));
        if (!url || url->params.empty()) return;
        analytics_.sendEventHit("QB-Cross Promotion", "Opened app via : " + senderOfLink(url->params));
    }
}

void AppOpenings::onNotification(const NotificationEvent& event) {
    // A registration is not an opening.
    if (event.type == NotificationEvent::Type::remoteRegistration) return;
    const auto& custom = event.notification.custom;
    const char* unnamed = event.type == NotificationEvent::Type::local ? "Unknown" : "Push Notification";
    // The notification's own "pretty" text takes precedence over the general name for its type.
    const std::string source = custom.contains("pretty") ? custom.at("pretty") : unnamed;
    analytics_.sendEventHit("QB-Notifications", "Opened app via : " + source, daysAwayLabel());
}

}  // namespace qb
