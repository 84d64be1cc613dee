#pragma once

#include <string>

#include "engine/native/Plugins.hpp"

namespace qb {

/// The install-attribution tracker.
class AppTrackerPlugin : public engine::Plugin {
public:
    static constexpr const char* name = "QBNAppTracker";

    virtual void init(const std::string& developerKey, const std::string& appstoreID) = 0;
};

/// Starts the install-attribution tracker, in release builds that have it, with the setting "appTracker.developerKey".
/// The analytics module loads it.
struct QBAppTracker {
    QBAppTracker();
};

}  // namespace qb
