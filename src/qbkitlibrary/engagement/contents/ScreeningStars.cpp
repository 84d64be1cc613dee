/*
 * Makes the stars of the screening prompt and the actions they open: thanks for a low mark, the
 * rating prompt for a high one. Remote settings can replace the list, each remote entry starting
 * from a local star and overriding its label or action. Facts are reported when an action runs,
 * not when it is made.
 */
#include "qbkitlibrary/engagement/contents/ScreeningStars.hpp"

#include "qbkitlibrary/engagement/RemoteValues.hpp"
#include "qbkitlibrary/engagement/contents/QBContentFeedback.hpp"
#include "qbkitlibrary/engagement/dialogues/QBFeedbackDialogue.hpp"
#include "qbkitlibrary/engagement/interactions/QBInteractionManager.hpp"
#include "qbkitlibrary/engagement/rating/QBRate.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"

namespace qb::ScreeningStars {
namespace {

/// The thanks with the game's name in them, worded once a run, when the first thank action is made.
struct ThanksMessage {
    std::string text =
        i18n().t("QBFeedback Default Thanks Dialogue Message",
                 {.values = {{"appName", remote::translated(buildSettings() ? buildSettings()->appName : "")}}});
};

// A name that is neither of the two known ones falls back to directRate(). The rating prompt takes
// its look from the local stars, not the remote ones.
PromptAction namedStarAction(const std::string& name, const std::vector<Star>& local) {
    if (name == "thankAction") return thankAction();
    if (name != "rateAction") return directRate();
    PromptAction action = rateAction();
    action.params.stylesheet = QBContentFeedback::customRatingStylesheet(local);
    return action;
}

}  // namespace

PromptAction rateAction() { return {.config = Prompt::rating, .passContentStack = true}; }

PromptAction thankAction() {
    return {[message = require<ThanksMessage>().text](const PromptParams&) {
        // Confirming and cancelling share this action, so both ways out of the thanks report the
        // same fact.
        const PromptAction refuse{[](const PromptParams&) { reportFact(facts::refusedFeedback); }};
        QBFeedbackDialogue::show({.title = "QBFeedback Default Thanks Dialogue Title",
                                  .message = message,
                                  .actions = {{"QBFeedback Default Thanks Dialogue Confirm", refuse}},
                                  .cancel = refuse});
    }};
}

PromptAction directRate() {
    return {[](const PromptParams&) {
        // Goes to rating without a prompt, and shows no alert here if that fails.
        if (QBRate::rate()) reportFact(facts::acceptedRating, true);
    }};
}

std::vector<Star> defaultStars() {
    std::vector<Star> stars;
    for (int number = 1; number <= 5; ++number) {
        // Stars 1 to 3 give thanks, 4 and 5 lead to the rating prompt.
        stars.push_back({fmt::format("QBFeedback Star{} Label", number), number <= 3 ? thankAction() : rateAction()});
    }
    return stars;
}

std::vector<Star> withRemoteStars(const std::vector<Star>& local, const Json& starsConfig) {
    // The check for an empty local list also protects size() - 1 below, which would wrap round to
    // a huge index.
    if (local.empty() || !starsConfig.is_array() || starsConfig.empty()) return local;
    std::vector<Star> stars;
    for (const Json& entry : starsConfig) {
        // The size so far is this entry's index, capped at the last local star. With five local
        // stars and seven entries, the sixth and seventh both start from the fifth; with three
        // entries, only three stars result.
        Star star = local[std::min(stars.size(), local.size() - 1)];
        star.label = remote::text(entry, "label").value_or(star.label);
        if (const auto name = remote::text(entry, "action")) star.action = namedStarAction(*name, local);
        stars.push_back(std::move(star));
    }
    return stars;
}

}  // namespace qb::ScreeningStars
