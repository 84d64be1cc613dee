/*
 * Turns each tracker operation into one console line, so that a debug build shows what would have
 * been reported. The operations all go through one helper, which adds the common prefix, and none
 * keeps any state. Optional parts of a hit that are missing print as empty text.
 */
#include "qbkitlibrary/analytics/DebugTracker.hpp"

#include "engine/base/Console.hpp"

namespace qb {

namespace {

// The text is formatted first and then passed as an argument, so braces inside a screen name or an
// error message are printed as they are.
template <class... Args>
void narrate(fmt::format_string<Args...> format, Args&&... args) {
    engine::print("QBAnalytics :: debug :: {}", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

void DebugTracker::newTracker(const std::string& propertyId) {
    narrate("Creating new tracker with id: {}", propertyId);
}
void DebugTracker::setScreenName(const std::string& screenName) { narrate("Setting screen name: {}", screenName); }
void DebugTracker::sendViewHit() { narrate("Sending view hit"); }

// The value is printed with up to 14 significant digits and no trailing zeros: 3.0 appears as 3.
void DebugTracker::sendEventHit(const EventHit& hit) {
    narrate("Sending event hit - {} {} {} {}", hit.category, hit.action, hit.label.value_or(""),
            hit.value ? fmt::format("{:.14g}", *hit.value) : "");
}

void DebugTracker::sendSocialHit(const SocialHit& hit) {
    narrate("Sending social hit - {} {} {}", hit.network, hit.action, hit.target);
}

void DebugTracker::sendTimingHit(const TimingHit& hit) {
    narrate("Sending timing hit - {} {:.14g} {} {}", hit.category, hit.value, hit.name, hit.label);
}

void DebugTracker::sendErrorHit(const std::string& description) { narrate("Sending error hit: {}", description); }
void DebugTracker::dispatchLocalHits() { narrate("Dispatching local hits"); }

// Answers true because nothing leaves the device, where the base class gives no answer.
std::optional<bool> DebugTracker::isDryRunEnabled() {
    narrate("Is dry run enabled ? yes");
    return true;
}

void DebugTracker::setDryRun(bool enabled) { narrate("Setting dry run to {}", enabled); }
void DebugTracker::setLocalDispatchPeriod(double seconds) { narrate("Setting dispatch period: {}", seconds); }
void DebugTracker::setAppOptOut(bool optOut) { narrate("Setting opt out to {}", optOut); }
void DebugTracker::setSampleRate(double percent) { narrate("Setting sample rate to {}", percent); }

}  // namespace qb
