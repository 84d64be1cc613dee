/*
 * Builds a state machine out of the configured tutorial images, one state for each image and a
 * final state that ends the tutorial. A touch sends `next` to the machine, whose exit and enter
 * actions take the old picture out of the box and put the new one in.
 */
#include "game/screens/cookbook/Tutorial.hpp"

#include <nlohmann/json.hpp>

#include "game/config/QBAudioConfig.hpp"
#include "game/config/QBStyleConfig.hpp"
#include "game/config/SettingsKeys.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"

namespace mellotop {

Tutorial::Tutorial(std::function<void()> callback)
    : callback_(std::move(callback)),
      box_(add(QBStyle::newBox({.style = "defaultBox", .width = 270, .height = 240}))),
      pages_(describePages()) {
    pages_.resetState();
    addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

Tutorial::Pages::Description Tutorial::describePages() {
    Pages::Description pages{.initialState = 1};
    int page = 1;
    for (const auto& image : configQBStyle().tutorial) {
        // With three images, states 1 to 3 show pictures and state 4 calls `finish`.
        pages.states[page] = {.onEnter = [this, image] { picture_ = box_->add(QBStyle::newImage(image)); },
                              .onExit = [this] { removeAndReset(picture_); },
                              .transitionTable = {{Turn::next, page + 1}}};
        ++page;
    }
    pages.states[page] = {.onEnter = [this] { finish(); }};
    return pages;
}

bool Tutorial::onTouch(const TouchEvent& event) {
    if (event.phase != TouchPhase::began) return false;
    qbAudio().playSound(sounds::kSFXButtonGeneric);
    pages_.transitionWithInput(Turn::next);
    return true;
}

void Tutorial::finish() {
    settings().write(settingsKeys::didShowTutorial, true);
    // The listener goes first, so no later touch reaches the machine and the callback cannot run
    // twice.
    removeEventListeners<TouchEvent>(*this);
    if (callback_) callback_();
}

}  // namespace mellotop
