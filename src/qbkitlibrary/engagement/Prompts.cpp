/*
 * Maps the library's prompts to the code that opens them, and settles their parameters on the way.
 * `PromptAction::open` fills the caller's gaps from the action's own parameters; then either
 * `openPrompt` picks the content or dialogue, or the game's function gets the completed set.
 * `promptAt` turns a module path into the enum value that such an action can hold.
 */
#include "qbkitlibrary/engagement/Prompts.hpp"

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/engagement/contents/QBContentFeedback.hpp"
#include "qbkitlibrary/engagement/contents/QBContentRating.hpp"
#include "qbkitlibrary/engagement/contents/QBContentScreening.hpp"
#include "qbkitlibrary/engagement/rating/QBRate.hpp"
#include "qbkitlibrary/engagement/rating/QBRateDialogue.hpp"

namespace qb {
namespace {

// The names are relative to `libPath`, which `promptAt` puts in front before it compares the whole
// string.
constexpr std::pair<std::string_view, Prompt> promptModules[] = {
    {"QBContents.QBContentFeedback.QBContentFeedback", Prompt::feedback},
    {"QBContents.QBContentScreening.QBContentScreening", Prompt::screening},
    {"QBContents.QBContentRating.QBContentRating", Prompt::rating},
    {"QBRateDialogue", Prompt::rateDialogue},
    {"QBRateAction", Prompt::rateAction},
    {"QBMailDialogue", Prompt::mailDialogue},
};

// The caller's value wins over the default. An empty star list counts as left out, so a caller
// cannot ask for no stars while the defaults have some.
void completeParams(PromptParams& params, const PromptParams& defaults) {
    if (!params.contentStack) params.contentStack = defaults.contentStack;
    if (!params.stylesheet) params.stylesheet = defaults.stylesheet;
    if (!params.title) params.title = defaults.title;
    if (params.stars.empty()) params.stars = defaults.stars;
    params.rateAlert = params.rateAlert.completedFrom(defaults.rateAlert);
    if (!params.mailAlert) params.mailAlert = defaults.mailAlert;
    if (!params.errorAlert) params.errorAlert = defaults.errorAlert;
}

void pushPrompt(const ContentConfig& prompt, const PromptParams& params) {
    // The stack may come from the caller or from the action, so it is checked after the two are
    // merged.
    expect(params.contentStack, "ERROR : Prompts : open - a content needs a contentStack");
    params.contentStack->pushContentAndStart(prompt);
}

void openPrompt(Prompt prompt, const PromptParams& params) {
    switch (prompt) {
        case Prompt::feedback: return pushPrompt(QBContentFeedback::route(params), params);
        case Prompt::screening: return pushPrompt(content<QBContentScreening>(params), params);
        case Prompt::rating: return pushPrompt(content<QBContentRating>(params), params);
        case Prompt::rateDialogue: require<QBRateDialogue>().show(params); return;
        case Prompt::rateAction: QBRate::rate(); return;
        case Prompt::mailDialogue:
            // The mail alert must be there by now, whereas a missing `errorAlert` is passed on as
            // it is.
            expect(params.mailAlert.has_value(), "ERROR : Prompts : open - the mail dialogue needs a mailAlert");
            QBMailDialogue::show(*params.mailAlert, params.errorAlert);
            return;
    }
}

}  // namespace

// Starting from an empty set lets the action's own parameters fill it.
void PromptAction::open() const { open(PromptParams{}); }

// Taken by value, so filling the gaps changes neither the caller's set nor the action's, and the
// action can be opened again with other parameters.
void PromptAction::open(PromptParams callerParams) const {
    completeParams(callerParams, params);
    // The variant holds one alternative at a time, so at most one of these two branches runs; with
    // `std::monostate` neither does.
    if (const auto* prompt = std::get_if<Prompt>(&config)) openPrompt(*prompt, callerParams);
    if (const auto* function = std::get_if<std::function<void(const PromptParams&)>>(&config))
        (*function)(callerParams);
}

std::optional<Prompt> promptAt(const std::string& modulePath) {
    for (const auto& [name, prompt] : promptModules) {
        if (modulePath == configQB().libPath + std::string(name)) return prompt;
    }
    return std::nullopt;
}

}  // namespace qb
