/*
 * Stores how a screen departs from a network's settings, and looks a setting up by screen first
 * and ad type second.
 */
#include "qbkitlibrary/ads/AdNetwork.hpp"

namespace qb {

void AdNetwork::addExtraConfiguration(AdType type, const std::string& screenTag, NetworkSettings settings) {
    extraConfiguration_[{type, screenTag}] = settings;
}

std::optional<double> AdNetwork::getConfigurationField(AdType type, const std::string& screenTag,
                                                       SettingsField field) const {
    const auto ofScreen = extraConfiguration_.find({type, screenTag});
    // Decided field by field: a screen that sets only a weight still takes the type's backfill
    // priority. A 0 counts as set.
    if (ofScreen != extraConfiguration_.end() && ofScreen->second.*field) return ofScreen->second.*field;
    const auto ofType = configuration_.find(type);
    return ofType == configuration_.end() ? std::nullopt : ofType->second.*field;
}

}  // namespace qb
