#pragma once

#include <map>

#include "qbkitlibrary/engagement/Prompts.hpp"
#include "qbkitlibrary/engagement/interactions/QBInteractionCenter.hpp"
#include "qbkitlibrary/engagement/interactions/QBInteractionUsageData.hpp"

namespace qb {

class QBInteraction;

/// How a rule records one fact, and what it asks of that record. See `QBInteractionCommonActions`.
// Its implicit members throw only where copying a function or a JSON value fails to allocate.
struct InteractionCriterion {  // NOLINT(bugprone-exception-escape)
    using Update = std::function<void(QBInteractionUsageData&, const std::string& name, const Json& value)>;
    using Condition = std::function<bool(const QBInteractionUsageData&, const std::string& name, const Json& target)>;
    using Reset = std::function<void(QBInteractionUsageData&, const std::string& name)>;

    Json target;
    Update update;        ///< Without it the fact changes nothing.
    Condition condition;  ///< Without it the criterion always holds.
    Reset reset;
};

struct InteractionConfig {
    using Hook = std::function<void(QBInteraction&)>;

    /// By the name of the fact.
    std::map<std::string, InteractionCriterion> criteria;
    PromptAction action;
    Hook beforeAction, afterAction;
};

/// One rule: an action, and the criteria under which it may be carried out.
class QBInteraction : public Owner {
public:
    QBInteraction(const std::string& id, InteractionConfig config);

    /// Starts recording the facts that are sent on the centre.
    void init(QBInteractionCenter& notificationCenter);
    bool criteriaAreMet() const;
    /// Carries out the action between its hooks, whatever the criteria say.
    void performAction(const PromptParams& params = {});
    /// Resets the criteria that can be reset.
    void reset();

    const std::string& id() const { return id_; }
    QBInteractionUsageData& usageData() { return usageData_; }

private:
    std::string id_;
    InteractionConfig config_;
    QBInteractionUsageData usageData_;
};

}  // namespace qb
