/*
 * Offers the pans in a picker and rebuilds the shared iron at each tap, so the last pan tapped is
 * the one that later steps work with. The Next button shows once the picker's opening animation is
 * over, and the step completes only after its closing one.
 */
#include "game/kitchen/baking/Step5.hpp"

#include "game/config/QBAudioConfig.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"

namespace mellotop {

Step5::Step5(Ref<Recipient> recipient, Ref<Mold> mold, Completion onComplete)
    : GameStep("Step5", std::move(onComplete)), recipient_(std::move(recipient)), mold_(std::move(mold)) {
    picker_ = emplace<ItemPicker>(
        PickerLayout{.title = "Choose a pan", .headerStyle = "chooseMoldHeader", .listStyle = "MoldsTableView"});
    const auto order = MoldManager::getMoldsOrder();
    // The order is captured by copy, because the item builder must not refer to a local of this
    // constructor.
    picker_->setItems(order.size(), [this, order](std::size_t position) { return newItem(order[position]); });
    gameObject_insert(*picker_);
    nextButton_ = addNextButton([this] { nextButtonEvent(); }, 6);
}

void Step5::onStart() {
    picker_->startAnimation([this] { nextButton_->isVisible = true; });
    recipient_->resetMixture(6);
}

ItemPicker::Item Step5::newItem(MoldShape shape) {
    return {.button = QBStyle::newButton({.style = MoldManager::getMoldUnlockedStyle(shape),
                                          .onRelease = [this, shape] { itemButtonEvent(shape); },
                                          .onDrag = releaseFocusOutside}),
            .name = MoldManager::getMoldName(shape)};
}

void Step5::itemButtonEvent(MoldShape shape) {
    qbAudio().playSound(sounds::kSFXPickIngredient);
    // Takes effect at once, without waiting for Next; tapping no pan leaves the iron as it was.
    mold_->changeMold(shape);
}

void Step5::nextButtonEvent() {
    qbAudio().playSound(sounds::kSFXButtonIn);
    picker_->endAnimation([this] { complete(); });
}

}  // namespace mellotop
