/*
 * Drops a tab panel in from above and applies each item pressed there to the waffle. The listener
 * is registered on start and removed on stop. `started` gates the next button: it turns true once
 * the panel has landed and is cleared by the first accepted tap.
 */
#include "game/kitchen/plating/Step9.hpp"

#include "game/config/QBAudioConfig.hpp"
#include "game/kitchen/plating/TabPanel.hpp"
#include "qbkitlibrary/ads/QBAds.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace mellotop {

Step9::Step9(Ref<Waffle> waffle, Completion onComplete)
    : GameStep("Step9", std::move(onComplete)), waffle_(std::move(waffle)) {
    using namespace BaseTableViews;
    nextButton_ = addNextButton([this] { nextButtonEvent(); });
    baseTabView_ = add(newTabPanel(
        {{"base", [] { return newPicker(Type::kBase); }}, {"layers", [] { return newPicker(Type::kLayers); }}}, 85,
        PanelBox::kTopOnOrigin));
    // The panel waits 300 points above the screen until `startAnimation` lowers it.
    baseTabView_->setPosition({screen().centerX, screen().screenTop - 300});
}

void Step9::onStart() {
    notifications().registerListener(BaseTableViews::kClickedItem, *this,
                                     [this](const BaseTableViews::Item& item) { clickedItem(item); });
    startAnimation();
}

void Step9::onStop() {
    notifications().deregister(BaseTableViews::kClickedItem, *this);
    GameStep::onStop();
    removeSelf();
    ads().ignorePendingInterstitial();
}

void Step9::startAnimation() {
    waffle_->createBase();
    transitionTo(waffle_, {.x = screen().centerX, .y = screen().centerY + 150, .time = 400ms});
    // The next button begins to fade in at the same time, but its taps are ignored until this move
    // completes.
    transitionTo(baseTabView_, {.y = screen().screenTop + tabPanelDrop,
                                .time = 500ms,
                                .easing = Easing::inExpo,
                                .onComplete = [this] { started = true; }});
    fadeIn(*nextButton_, 1000ms);
}

void Step9::clickedItem(const BaseTableViews::Item& item) {
    // Any press counts as a choice, even one that leaves the waffle as it was.
    skippedStep_ = false;
    if (item.type == BaseTableViews::Type::kBase) return waffle_->changeBase(item.name);
    if (item.index == 1) return waffle_->removeSubLayers();
    // The flag is true only when the second layer is the last one. A count of 3 passes false and
    // then adds the third layer.
    waffle_->createSecondLayer(item.index == 2);
    if (item.index == 3) waffle_->createThirdLayer();
}

void Step9::nextButtonEvent() {
    // A second tap finds `started` false, so the step completes once.
    if (!std::exchange(started, false)) return;
    qbAudio().playSound(sounds::kSFXButtonIn);
    if (skippedStep_) analytics().sendEventHit("SkipStep", "ChooseBaseLayerStep");
    complete();
}

}  // namespace mellotop
