/*
 * Takes the install-attribution plug-in when constructed; a debug build takes it too, but leaves
 * it uninitialised.
 */
#include "qbkitlibrary/analytics/QBAppTracker.hpp"

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/natives/NativePlugin.hpp"

namespace qb {

QBAppTracker::QBAppTracker() {
    auto* plugin = takePlugin<AppTrackerPlugin>(AppTrackerPlugin::name);
    if (plugin && !configQB().debug) plugin->init(hostSetting("appTracker.developerKey"), configQB().appstoreID);
}

}  // namespace qb
