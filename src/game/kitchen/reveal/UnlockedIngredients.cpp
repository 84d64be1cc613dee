/*
 * Dims the screen and walks a queue of ingredients through one box. Starting the object fades the
 * whole group in, and the end of that fade calls `nextUnlockedIngredient`; after that, a release
 * of the OK button calls it again. Each call clears the previous picture, name and button before
 * it takes the next ingredient from the front of the queue. When the queue is empty it stops the
 * object, and `onStop` then takes the group off the display.
 */
#include "game/kitchen/reveal/UnlockedIngredients.hpp"

#include "engine/display/shapes/Rect.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/config/Palette.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "game/kitchen/GameConstants.hpp"
#include "game/screens/common/MenuParts.hpp"
#include "game/text/UtilsText.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"

namespace mellotop {

UnlockedIngredients::UnlockedIngredients(const std::vector<Ingredient>& list)
    : GameObject(GameConstants::kGameObjectNotifications), ingredientsList_(list.begin(), list.end()) {
    alpha = 0;
    // A button that turns up beneath must not end the step before the pop-up has been seen.
    isHitTestable = true;
    const auto shade = emplace<Rect>(Point{}, screen().size());
    shade->setFillColor(Color::gray(0, 0.8));
    swallowTouchesOn(*shade);
    box_ = add(QBStyle::newBox({.style = "defaultBox", .x = 0, .y = 0, .width = 250, .height = 275}));
    const TextStyle style{palette::font, 18, palette::counterRed};
    add(UtilsText::newLineSpacedText({.style = style, .label = "Congratulations!\nYou unlocked a\nnew ingredient!"},
                                     22))
        ->setPosition({0, -80});
}

void UnlockedIngredients::onStart() {
    // The first ingredient is built when the fade ends, 1200 ms after the start, so the delays in
    // `showIngredient` and `showOkButton` count from then.
    transitionTo(this,
                 {.alpha = 1, .time = 200ms, .delay = 1000ms, .onComplete = [this] { nextUnlockedIngredient(); }});
}

void UnlockedIngredients::nextUnlockedIngredient() {
    removeAndReset(imageGroup_);
    removeAndReset(okButton_);
    // An empty list, which the constructor's default argument allows, ends here on the first call,
    // just after the fade.
    if (ingredientsList_.empty()) return gameObject_stop();
    showIngredient(ingredientsList_.front());
    ingredientsList_.pop_front();
    showOkButton();
}

void UnlockedIngredients::showIngredient(Ingredient id) {
    imageGroup_ = box_->emplace<Group>();
    imageGroup_->anchorChildren = true;
    imageGroup_->y = 20;

    const auto picture = imageGroup_->add(
        QBStyle::newImage({.sheet = sheets::game, .name = ingredientManager().getIngredientImage(id)}));
    picture->y = -16;
    // The picture waits almost invisibly small, then springs up between 700 and 800 ms; the
    // sound's timer below has the same 700 ms and must change with it.
    picture->setScale(0.01);
    transitionTo(picture, {.xScale = 1.1, .yScale = 1.1, .time = 100ms, .delay = 700ms});
    startTimer(700ms, [] { qbAudio().playSound(sounds::kSFXNewIngredientUnlocked); });

    const auto name = imageGroup_->add(QBStyle::newText(
        {.style = "newIngredientName", .label = ingredientManager().getIngredientName(id), .y = 16 + kTextYOffset}));
    name->alpha = 0;
    transitionTo(name, {.alpha = 1, .time = 300ms, .delay = 900ms});
}

void UnlockedIngredients::showOkButton() {
    // The press removes the button, so each one acts once.
    const auto okButtonEvent = [this] {
        qbAudio().playSound(sounds::kSFXButtonGeneric);
        nextUnlockedIngredient();
    };
    okButton_ =
        box_->add(QBStyle::newButton({.style = "default", .label = "OK!", .y = 80, .onRelease = okButtonEvent}));
    okButton_->alpha = 0;
    // The name is fully shown at 900 + 300 = 1200 ms, so the button turns up after it.
    transitionTo(okButton_, {.alpha = 1, .time = 300ms, .delay = 1600ms});
}

}  // namespace mellotop
