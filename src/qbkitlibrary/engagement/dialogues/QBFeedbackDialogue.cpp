/*
 * Turns a config into a native alert, and its answer into one of the config's actions.
 */
#include "qbkitlibrary/engagement/dialogues/QBFeedbackDialogue.hpp"

#include "engine/native/Native.hpp"

namespace qb {

void QBFeedbackDialogue::show(const FeedbackDialogueConfig& config) {
    Alert alert{i18n().t(config.title), i18n().t(config.message, config.messageOptions)};
    for (const auto& button : config.actions) alert.buttons.push_back(i18n().t(button.buttonLabel));

    // The listener owns a copy of the config, so the caller's may go once `show` returns.
    const auto onClose = [config](const AlertEvent& event) {
        if (event.isCancelled()) return config.cancel.open();
        // Buttons count from 1: button 2 opens `actions[1]`.
        if (event.index <= std::ssize(config.actions))
            config.actions[static_cast<std::size_t>(event.index - 1)].action.open();
    };
    native().showAlert(std::move(alert), {runtime(), onClose});
}

}  // namespace qb
