#pragma once

#include <vector>

#include <fmt/format.h>

#include "qbkitlibrary/analytics/AnalyticsTracker.hpp"

namespace qb {

/// A tracker that records what it is sent. Sampled hits arrive once `initCollectingHits` has run.
struct FakeTracker : AnalyticsTracker {
    /// Every call in order, as "event category|action|label|value", "screen name", "view" and so on.
    std::vector<std::string> calls;
    std::vector<EventHit> events;

    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    void newTracker(const std::string& propertyId) override { calls.push_back("tracker " + propertyId); }
    void setScreenName(const std::string& screenName) override { calls.push_back("screen " + screenName); }
    void sendViewHit() override { calls.emplace_back("view"); }
    void sendErrorHit(const std::string& description) override { calls.push_back("error " + description); }
    void setSampleRate(double percent) override { calls.push_back(fmt::format("rate {}", percent)); }

    void sendEventHit(const EventHit& hit) override {
        events.push_back(hit);
        calls.push_back(fmt::format("event {}|{}|{}|{}", hit.category, hit.action, hit.label.value_or(""),
                                    hit.value ? fmt::to_string(*hit.value) : ""));
    }
    void sendSocialHit(const SocialHit& hit) override {
        calls.push_back(fmt::format("social {}|{}|{}", hit.network, hit.action, hit.target));
    }
    void sendTimingHit(const TimingHit& hit) override {
        calls.push_back(fmt::format("timing {}|{}|{}|{}", hit.category, hit.value, hit.name, hit.label));
    }
};

/// Puts a new one in the plug-in's place; call it before analytics loads.
inline FakeTracker& provideFakeTracker() { return engine::providePlugin<FakeTracker>(AnalyticsTracker::name); }

}  // namespace qb
