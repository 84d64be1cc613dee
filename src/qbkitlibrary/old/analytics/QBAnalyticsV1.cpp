/*
 * Sends hits and unhandled errors as named events to the event-logging service. The constructor
 * wraps the plug-in in a guard, provides the guard under the plug-in's name, starts it with the
 * flagged store's key and then listens for errors. In debug builds the guard prints events instead
 * of passing them on, though it still forwards the key.
 */
#include "qbkitlibrary/old/analytics/QBAnalyticsV1.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/tables/PrintTable.hpp"

namespace qb::old {
namespace {

/// Logs through a service that may be missing or may throw; debug builds print instead.
class GuardedEventLog : public EventLoggingService {
public:
    explicit GuardedEventLog(Ref<EventLoggingService> service) : service_(std::move(service)) {}

    void init(const std::string& key) override {
        if (isUsable()) service_->init(key);
    }

    void logEvent(const std::string& event, const Parameters& parameters) override {
        if (isDebug_) {
            printLine(event);
            return printTable(Json(parameters));
        }
        // If logging throws, a second event reports the name of the first without its parameters,
        // which may have been the cause. A failure of that one is dropped.
        if (!tryToLog(event, parameters)) tryToLog("analyticsError", {{"event", event}});
    }

private:
    bool isUsable() const { return service_ && (platform().ios || platform().android); }

    bool tryToLog(const std::string& event, const Parameters& parameters) {
        try {
            // Having no usable service counts as success, so it does not set off the
            // "analyticsError" event.
            if (isUsable()) service_->logEvent(event, parameters);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    Ref<EventLoggingService> service_;
    bool isDebug_ = configQB().debug;
};

// The first flag that is set decides, in the order below. Without any there is no key, and the
// service is not started.
std::optional<std::string> keyOfFlaggedStore() {
    const auto* provided = findModule<QBAnalyticsV1Config>();
    const QBAnalyticsV1Config config = provided ? *provided : QBAnalyticsV1Config{};
    if (storeFlags().google) return config.android;
    if (storeFlags().apple) return config.iOS;
    return storeFlags().amazon ? std::optional(config.amazon) : std::nullopt;
}

}  // namespace

QBAnalyticsV1::QBAnalyticsV1() {
    print("Using old analytics !!!");
    // The plug-in has to be fetched before the guard takes its name, or the guard would wrap
    // nothing but itself on a later lookup. The cast gives null for a missing plug-in or one of
    // another type, which the guard accepts.
    auto service = std::dynamic_pointer_cast<EventLoggingService>(require<Plugins>().byName[EventLoggingService::name]);
    analytics_ = &providePlugin<GuardedEventLog>(EventLoggingService::name, std::move(service));
    if (const auto key = keyOfFlaggedStore()) analytics_->init(*key);

    runtime().addEventListener<UnhandledErrorEvent>(*this, [this](const UnhandledErrorEvent& event) {
        analytics_->logEvent("hostkitError", {{"error", event.errorMessage}, {"stackTrace", event.stackTrace}});
    });
}

void QBAnalyticsV1::sendEventHit(const std::string& category, const std::string& action,
                                 const std::optional<std::string>& label, std::optional<double> value) {
    // "shop", "buy", "coins" and 2.5 give "shop-buy-coins-2.5". Without a label the value follows
    // the action directly.
    std::string name = category + "-" + action;
    if (label) name += "-" + *label;
    if (value) name += fmt::format("-{}", *value);
    analytics_->logEvent(name, {});
}

}  // namespace qb::old
