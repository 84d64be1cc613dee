/*
 * Sets out when the game asks players for feedback or a rating, and with which words. Each rule
 * joins criteria, keyed by the name of a recorded fact, to the prompt it leads to. The rules
 * follow on from one another through those facts: the first unlocked ingredient leads to a first
 * request, later requests wait some days, and a rating prompt comes after feedback has been shown.
 * Fact names are plain strings, so they must match the names under which the facts are reported.
 */
#include "game/config/QBInteractionConfig.hpp"

#include "qbkitlibrary/engagement/interactions/QBInteractionCommonActions.hpp"

namespace mellotop {
namespace {

using namespace QBInteractionCommonActions;

// Pairs the wanted state with the flag update and flag test: true waits for the event, false holds
// only while it has not happened.
InteractionCriterion hasHappened(bool target) { return {target, update::flag, condition::flag}; }

// Here the target is a number of days, compared with the time since the fact was last recorded.
InteractionCriterion notWithinDays(int days) { return {days, update::value, condition::timeDiffInDays}; }

// Takes the texts by value and moves them into the action. Both rating rules share the one error
// alert this way.
PromptAction rateDialogue(RateAlert texts) {
    return {Prompt::rateDialogue,
            {.rateAlert = std::move(texts),
             .errorAlert = ErrorAlert{"Rate Alert", "Rate is unavailable at the moment.", "Close"}}};
}

}  // namespace

QBRatingConfig ratingConfig() {
    return {
        .texts = {.message = "If you enjoy playing Mellotop please support us by taking a minute to rate it. Thanks!",
                  .rateButton = "Lets do it!",
                  .rateLaterButton = "Not now.",
                  .rateCancelButton = "No, thanks.",
                  .title = "Rate Mellotop"},
        .customEvents = {{"show", {5, 15, 25}}}};
}

QBInteractionConfig interactionConfig() {
    QBInteractionConfig config;
    // Open once an ingredient has been unlocked and until the first request is recorded.
    // "unlockedFirstIngredient" is the same name as the Fact in the header.
    config.interactions[interactions::firstInteraction] = {
        .criteria = {{"unlockedFirstIngredient", hasHappened(true)},
                     {"displayedFirstIngredientRating", hasHappened(false)}},
        .action = {Prompt::feedback}};

    // Takes over where the first rule ends, as it needs "displayedFirstIngredientRating" to be
    // true. An answer to the rating or mail request, yes or no, closes it, and so does a rating
    // dialogue that has been shown.
    config.interactions[interactions::feedbackInteraction] = {
        .criteria = {{"displayedFirstIngredientRating", hasHappened(true)},
                     {"displayedFeedbackContent", notWithinDays(8)},
                     {"displayedRateDialogue", hasHappened(false)},
                     {"acceptedRating", hasHappened(false)},
                     {"refusedRating", hasHappened(false)},
                     {"acceptedMail", hasHappened(false)},
                     {"refusedMail", hasHappened(false)}},
        .action = {Prompt::feedback}};

    // Needs feedback to have been shown and no mail dialogue, and leaves a day between two
    // showings.
    config.interactions["rateInteraction"] = {.criteria = {{"displayedFeedbackContent", hasHappened(true)},
                                                           {"displayedMailDialogue", hasHappened(false)},
                                                           {"displayedRateDialogue", notWithinDays(1)},
                                                           {"acceptedRating", hasHappened(false)},
                                                           {"refusedRating", hasHappened(false)}},
                                              .action = rateDialogue(ratingConfig().texts)};

    // Acceptance is tested with the version-aware flag here, not the plain one used above. Refusal
    // is still a plain flag, so one refusal closes this rule and the one above.
    config.interactions["rateOnUpdateInteraction"] = {
        .criteria = {{"acceptedRating", {false, update::flagVersion, condition::flagVersion}},
                     {"refusedRating", hasHappened(false)},
                     {"displayedRateDialogue", notWithinDays(8)}},
        .action = rateDialogue({.message = "Rate us so we can keep updates coming! Thanks!",
                                .rateButton = "Lets do it!",
                                .rateLaterButton = "Not now.",
                                .rateCancelButton = "No, Thanks.",
                                .title = "Rate for more Updates!"})};
    return config;
}

}  // namespace mellotop
