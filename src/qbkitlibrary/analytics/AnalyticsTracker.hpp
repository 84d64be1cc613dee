#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/native/Plugins.hpp"

namespace qb {

struct EventHit {
    std::string category;
    std::string action;
    std::optional<std::string> label{};
    std::optional<double> value{};

    bool operator==(const EventHit&) const = default;
};

struct SocialHit {
    std::string network;
    std::string action;
    std::string target;
};

struct TimingHit {
    std::string category;
    double value = 0;
    std::string name;
    std::string label;
};

/// A web-analytics tracker. This base does nothing, and so stands in when the build has no plug-in.
class AnalyticsTracker : public engine::Plugin {
public:
    static constexpr const char* name = "QBNGoogleAnalytics";

    virtual void newTracker(const std::string& /*propertyId*/) {}
    virtual void setScreenName(const std::string&) {}

    virtual void sendViewHit() {}
    virtual void sendEventHit(const EventHit&) {}
    virtual void sendSocialHit(const SocialHit&) {}
    virtual void sendTimingHit(const TimingHit&) {}
    virtual void sendErrorHit(const std::string& /*description*/) {}

    virtual void dispatchLocalHits() {}
    virtual std::optional<bool> isDryRunEnabled() { return {}; }
    virtual void setDryRun(bool /*enabled*/) {}
    virtual void setLocalDispatchPeriod(double /*seconds*/) {}
    virtual void setAppOptOut(bool /*optOut*/) {}
    virtual void setSampleRate(double /*percent*/) {}
    virtual void setSessionTimeout(double /*seconds*/) {}
};

/// The service for free-form events that the engine may offer on iOS and Android.
class EventLoggingService : public engine::Plugin {
public:
    static constexpr const char* name = "QBNEventLogging";
    using Parameters = std::map<std::string, std::string>;

    virtual void init(const std::string& key) = 0;
    virtual void logEvent(const std::string& event, const Parameters& parameters) = 0;
};

}  // namespace qb
