#pragma once

#include "qbkitlibrary/analytics/AnalyticsTracker.hpp"

namespace qb {

/// The platform's web-analytics measurement client.
class MeasurementClient : public engine::Plugin {
public:
    static constexpr const char* name = "QBNMeasurementClient";

    struct Options {
        bool isLive = true;
        bool debug = false;
        std::string testPropertyId;
        std::string productionPropertyId;
        std::string appName;
        std::string appVersion;
        std::string clientId;
    };

    virtual void init(const Options& options) = 0;
    virtual void screenView(const std::string& screenName) = 0;
    virtual void event(const EventHit& hit) = 0;
    virtual void social(const SocialHit& hit) = 0;
    virtual void timing(const TimingHit& hit) = 0;
    virtual void error(const std::string& description, bool isFatal) = 0;
};

/// The tracker of Windows Phone builds. Its client does not sample, so it makes its own draw and keeps that in a file.
class QBGAWrapper : public AnalyticsTracker {
public:
    void newTracker(const std::string& propertyId) override;
    void setScreenName(const std::string& screenName) override;
    void sendEventHit(const EventHit& hit) override;
    void sendSocialHit(const SocialHit& hit) override;
    void sendTimingHit(const TimingHit& hit) override;
    void sendErrorHit(const std::string& description) override;
    void setSampleRate(double percent) override;

private:
    bool isSending() const { return client_ && collecting_; }

    MeasurementClient* client_ = engine::findPlugin<MeasurementClient>(MeasurementClient::name);
    bool collecting_ = true;
};

}  // namespace qb
