#pragma once

#include "qbkitlibrary/engagement/interactions/QBInteraction.hpp"

namespace qb {

/// The functions that a rule given as data may name: a criterion's update and condition. Data cannot name a reset
/// or an after-action, so a rule given as data has none.
struct InteractionActions {
    std::map<std::string, InteractionCriterion::Update> update;
    std::map<std::string, InteractionCriterion::Condition> condition;
    std::map<std::string, PromptConfig> prompts;  ///< By module path.
};

struct InteractionsSource {
    /// By id, a rule as a JSON object; any other value stands for the tag table of that name.
    Json gtmMacros;
    /// Searched before the library's own.
    InteractionActions actions;
};

namespace QBInteractionGTMParser {

/// Makes rules of data. The data can only choose among the known functions and prompts: other names are dropped.
std::map<std::string, InteractionConfig> newInteractionsConfig(const InteractionsSource& params);

}  // namespace QBInteractionGTMParser
}  // namespace qb
