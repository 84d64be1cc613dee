#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Owner.hpp"
#include "qbkitlibrary/analytics/AnalyticsTracker.hpp"

namespace qb::old {

/// Optional: the event-logging service's key for each store, as the first version of analytics reads them.
struct QBAnalyticsV1Config {
    std::string android;
    std::string iOS;
    std::string amazon;
};

/// The first version of analytics: every hit, and every unhandled error, is one event of the event-logging service.
/// It puts a guard in the plug-in's place, which serves whoever looks the plug-in up afterwards too.
class QBAnalyticsV1 : public engine::Owner {
public:
    QBAnalyticsV1();

    /// Logs "category-action-label-value", without the parts that are not given.
    void sendEventHit(const std::string& category, const std::string& action,
                      const std::optional<std::string>& label = {}, std::optional<double> value = {});
    void sendSocialHit(const std::string& network, const std::string& action,
                       const std::optional<std::string>& target = {}) {
        sendEventHit(network, action, target);
    }

private:
    EventLoggingService* analytics_ = nullptr;
};

}  // namespace qb::old
