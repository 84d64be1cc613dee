/*
 * Shows the rating prompt on the caller's stack or on a lazily made one, after checking that a
 * rating is possible at all.
 */
#include "qbkitlibrary/engagement/rating/QBRateDialogue.hpp"

#include "qbkitlibrary/engagement/contents/QBContentRating.hpp"
#include "qbkitlibrary/engagement/rating/QBRate.hpp"

namespace qb {

bool QBRateDialogue::show(const PromptParams& config) {
    if (!QBRate::canRate()) {
        if (config.errorAlert) config.errorAlert->show();
        return false;
    }
    (config.contentStack ? *config.contentStack : ownStack()).pushContentAndStart(content<QBContentRating>(config));
    return true;
}

QBContentStack& QBRateDialogue::ownStack() {
    // The stack is made and started once, but brought to the front at every use.
    if (!contentStack_) {
        contentStack_ = make<QBContentStack>();
        contentStack_->gameObject_start();
    }
    contentStack_->toFront();
    return *contentStack_;
}

}  // namespace qb
