/*
 * Declares a tracker that stands in for the plug-in when debugging. It overrides operations of a
 * base class whose bodies are empty, so an operation added there stays silent in debug builds
 * until it is overridden here too.
 */
#pragma once

#include "qbkitlibrary/analytics/AnalyticsTracker.hpp"

namespace qb {

/// The tracker of debug builds: it prints each operation and sends nothing.
class DebugTracker : public AnalyticsTracker {
public:
    void newTracker(const std::string& propertyId) override;
    void setScreenName(const std::string& screenName) override;
    void sendViewHit() override;
    void sendEventHit(const EventHit& hit) override;
    void sendSocialHit(const SocialHit& hit) override;
    void sendTimingHit(const TimingHit& hit) override;
    void sendErrorHit(const std::string& description) override;
    void dispatchLocalHits() override;
    std::optional<bool> isDryRunEnabled() override;
    void setDryRun(bool enabled) override;
    void setLocalDispatchPeriod(double seconds) override;
    void setAppOptOut(bool optOut) override;
    void setSampleRate(double percent) override;
};

}  // namespace qb
