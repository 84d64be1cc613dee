#pragma once

#include "qbkitlibrary/engagement/Prompts.hpp"

namespace qb {

/// Asks for a rating where one can be given.
class QBRateDialogue {
public:
    /// Pushes the rating prompt on the given stack, else on one of its own; where no rating can be offered, shows the
    /// error alert if there is one. Says whether a rating can be offered.
    bool show(const PromptParams& config);

    /// Its own stack; null until that is first needed.
    const Ref<QBContentStack>& contentStack() const { return contentStack_; }

private:
    QBContentStack& ownStack();

    Ref<QBContentStack> contentStack_;
};

}  // namespace qb
