#pragma once

#include "qbkitlibrary/engagement/Prompts.hpp"
#include "qbkitlibrary/i18n/TextOptions.hpp"

namespace qb {

/// An alert whose buttons lead somewhere. Each text is a localisation key or the text itself.
struct FeedbackDialogueConfig {
    struct Button {
        std::string buttonLabel;
        PromptAction action;
    };

    std::string title;
    std::string message;
    TextOptions messageOptions;
    std::vector<Button> actions;
    PromptAction cancel;  ///< Follows when the alert is closed without a button.
};

namespace QBFeedbackDialogue {

/// Shows the alert, and opens the action of its answer.
void show(const FeedbackDialogueConfig& config);

}  // namespace QBFeedbackDialogue
}  // namespace qb
