/*
 * Holds one shared interaction per rule id, connects each to the common notification centre when
 * it is added, and runs a rule's action only after its criteria have been checked.
 */
#include "qbkitlibrary/engagement/interactions/QBInteractionManager.hpp"

namespace qb {

QBInteractionManager::QBInteractionManager() {
    if (const auto* config = findModule<QBInteractionConfig>()) {
        for (const auto& [id, rule] : config->interactions) addInteraction(id, rule);
    }
}

void QBInteractionManager::addInteraction(const std::string& id, InteractionConfig config) {
    interactions_[id] = std::make_shared<QBInteraction>(id, std::move(config));
    interactions_[id]->init(notificationCenter_);
}

bool QBInteractionManager::perform(const std::string& id, const PromptParams& params) {
    // This reference shares ownership, so the interaction outlives its action even if that action
    // replaces the rule under the same id.
    const auto interaction = find(id);
    if (!interaction || !interaction->criteriaAreMet()) return false;
    interaction->performAction(params);
    return true;
}

void QBInteractionManager::reset(const std::string& id) {
    if (const auto interaction = find(id)) interaction->reset();
}

Ref<QBInteraction> QBInteractionManager::find(const std::string& id) const {
    // An unknown id only logs a warning; the null result makes `perform` answer false and `reset`
    // do nothing.
    if (const auto found = interactions_.find(id); found != interactions_.end()) return found->second;
    print("QBInteractionManager :: WARNING :: no such interaction \"{}\".", id);
    return nullptr;
}

}  // namespace qb
