#pragma once

#include "qbkitlibrary/engagement/interactions/QBInteraction.hpp"

namespace qb {

/// Optional: the game's rules, by id.
struct QBInteractionConfig {
    std::map<std::string, InteractionConfig> interactions;
};

/// Decides when the player is asked for feedback or a rating: the game reports facts, and asks for a rule by its id.
class QBInteractionManager {
public:
    QBInteractionManager();

    /// Adds a rule, in place of the one under that id.
    void addInteraction(const std::string& id, InteractionConfig config);
    /// Carries out the rule's action if all its criteria hold, and says whether they did.
    bool perform(const std::string& id, const PromptParams& params = {});
    /// Resets the rule's criteria that can be reset.
    void reset(const std::string& id);

    QBInteractionCenter& notificationCenter() { return notificationCenter_; }

private:
    Ref<QBInteraction> find(const std::string& id) const;

    QBInteractionCenter notificationCenter_;
    std::map<std::string, Ref<QBInteraction>> interactions_;
};

inline QBInteractionManager& interactionManager() { return require<QBInteractionManager>(); }

/// Tells the rules, and whoever else listens on the interaction centre, that something has happened.
inline void reportFact(const Fact& fact, const Json& value = {}) {
    interactionManager().notificationCenter().notify(fact, value);
}

}  // namespace qb
