#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "qbkitlibrary/analytics/AnalyticsTracker.hpp"

namespace engine {
struct HttpResponse;
}

namespace qb {

class AppOpenings;

/// Optional. Its tables are keyed "iOS", "android", "amazon" and "microsoft"; an empty value counts as missing.
struct QBAnalyticsConfig {
    /// The tracker's property identifiers.
    std::map<std::string, std::string> propertyId{};
    /// The address of the document that holds the sample rates.
    std::string url{};
    /// The event-logging service's keys.
    std::map<std::string, std::string> flurry{};
};

/// Reports what happens in the field. View, event, social and timing hits wait for `initCollectingHits`, and are sent
/// only by the installations that a draw has chosen. Error hits, those of uncaught errors included, always go at once.
class QBAnalytics : public engine::Owner {
public:
    struct LabelAndValue {
        std::optional<std::string> label{};
        std::optional<double> value{};
    };

    QBAnalytics();
    ~QBAnalytics() override;
    QBAnalytics(const QBAnalytics&) = delete;
    QBAnalytics& operator=(const QBAnalytics&) = delete;

    /// Decides from the stored draw whether hits are sent, and runs those that were waiting.
    void initCollectingHits();

    /// Names the current screen and sends a view hit for it.
    void setScreenName(const std::string& name);
    /// The same, remembering the name on a stack.
    void pushScreenName(const std::string& name);
    /// Takes the name off the stack; when it was on top, the one below becomes the screen name.
    void popScreenName(const std::string& name);
    /// Sets a screen name such as "GameLevel-Level3".
    void setGameLevel(int level);
    /// Sets a screen name such as "GameLevel-Pack2-Level5".
    void setGameLevel(int pack, int level);

    /// Reports the current screen.
    void sendViewHit();
    /// Reports an event.
    void sendEventHit(const std::string& category, const std::string& action, std::optional<std::string> label = {},
                      std::optional<double> value = {});
    /// Reports a social action, and the same as an event of the category "QB-Social".
    void sendSocialHit(const std::string& network, const std::string& action, const std::string& target = {});
    /// Reports how long something took.
    void sendTimingHit(const std::string& category, double value, const std::string& name, const std::string& label);
    /// Reports one event for each category and action.
    void sendMultipleHits(const std::map<std::string, std::map<std::string, LabelAndValue>>& hits);
    /// The multiples of `step` up to `maximum`.
    static std::vector<double> buildSegments(double step, double maximum);
    /// Reports an event whose label names the value's place among the ascending bounds: "<10", "10~20" or ">20".
    void sendSegmentedValueHit(const std::string& category, const std::string& action,
                               const std::vector<double>& segments, double value);
    /// Reports a failure; debug builds also show it. Other modules call the free `sendErrorHit`, which ends up here.
    void sendErrorHit(const std::string& description);

    /// Sets the tracker's own sample rate, in percent, and remembers it for the next start.
    void setSampleRate(double rate);
    /// These are the tracker's own.
    void dispatchLocalHits() { tracker_->dispatchLocalHits(); }
    std::optional<bool> isDryRunEnabled() { return tracker_->isDryRunEnabled(); }
    void setDryRun(bool enabled) { tracker_->setDryRun(enabled); }
    void setLocalDispatchPeriod(double seconds) { tracker_->setLocalDispatchPeriod(seconds); }
    void setAppOptOut(bool optOut) { tracker_->setAppOptOut(optOut); }
    void setSessionTimeout(double timeout) { tracker_->setSessionTimeout(timeout); }

    /// Hands an event to the event-logging service, if there is one.
    void logEvent(const std::string& event, const EventLoggingService::Parameters& parameters = {});

private:
    void chooseTracker();
    void startTracker(const QBAnalyticsConfig& config);
    void startEventLogging(const QBAnalyticsConfig& config);
    void listenForErrors();
    void applyRemoteSettings(const engine::HttpResponse& response);
    void decideCollecting(bool collecting);
    void sample(std::function<void()> send);

    std::unique_ptr<AnalyticsTracker> ownTracker_;
    AnalyticsTracker* tracker_ = nullptr;
    EventLoggingService* eventLogging_ = nullptr;
    std::unique_ptr<AppOpenings> openings_;

    std::optional<bool> collecting_;
    std::vector<std::function<void()>> pending_;
    bool isNativeRateSet_ = false;
    std::optional<std::string> screenName_;
    std::vector<std::string> screenNames_;
};

inline QBAnalytics& analytics() { return engine::require<QBAnalytics>(); }

}  // namespace qb
