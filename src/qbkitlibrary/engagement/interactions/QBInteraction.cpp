/*
 * Connects a rule's criteria to its usage data: `init` lets incoming facts update the data, and
 * `criteriaAreMet` reads it back. Facts sent before `init` are not recorded.
 */
#include "qbkitlibrary/engagement/interactions/QBInteraction.hpp"

#include <algorithm>

namespace qb {

QBInteraction::QBInteraction(const std::string& id, InteractionConfig config)
    : id_(id), config_(std::move(config)), usageData_(id) {}

void QBInteraction::init(QBInteractionCenter& notificationCenter) {
    for (const auto& [name, criterion] : config_.criteria) {
        if (!criterion.update) continue;
        notificationCenter.registerListener(
            Fact{name}, *this,
            [this, name = name, update = criterion.update](const Json& value) { update(usageData_, name, value); });
    }
}

bool QBInteraction::criteriaAreMet() const {
    // A rule without criteria is met, since `all_of` holds for an empty map.
    return std::ranges::all_of(config_.criteria, [this](const auto& entry) {
        const auto& [name, criterion] = entry;
        return !criterion.condition || criterion.condition(usageData_, name, criterion.target);
    });
}

void QBInteraction::performAction(const PromptParams& params) {
    // Without an action the hooks do not run either.
    if (!config_.action) return;
    if (config_.beforeAction) config_.beforeAction(*this);
    config_.action.open(params);
    if (config_.afterAction) config_.afterAction(*this);
}

void QBInteraction::reset() {
    // A criterion without a reset function keeps its record.
    for (const auto& [name, criterion] : config_.criteria) {
        if (criterion.reset) criterion.reset(usageData_, name);
    }
}

}  // namespace qb
