/*
 * Lets the player carry items out of a tab panel and drop them on the waffle, one at a time. A
 * pull arrives as a signal and becomes an item with a sensor body; its own touches then move it,
 * and letGo decides whether it stays or falls from the contact count that the zone keeps on it.
 * currentItem_ and carryingTouch_ tell who carries what, and input counts only while started is
 * true, from the arrival of the panel to the tap on the next button. That tap leads through the
 * closing animation and a word of praise to finish.
 */
#include "game/kitchen/decorating/Step13.hpp"

#include "engine/display/TouchArea.hpp"
#include "engine/physics/Physics.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "game/kitchen/CupcakeAssembleConstants.hpp"
#include "game/kitchen/plating/TabPanel.hpp"
#include "qbkitlibrary/ads/QBAds.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/particles/QBParticleLoader.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

/// In the waffle's coordinates.
double hiddenPanelY() { return screen().screenTop - 500; }

/// Moves an object into a group, where it stays at the same place on the screen.
void moveInto(Group& group, DisplayObject& object) {
    // The place is worked out while the object is still in its old group, because localToContent
    // depends on the parent.
    object.setPosition(group.contentToLocal(object.localToContent()));
    group.insert(refTo(object));
}

}  // namespace

/// A decoration outside the picker: carried, lying on the waffle or falling.
class Step13::Item : public Group {
public:
    explicit Item(const DecorationInfo& info) : isNotEadible(info.isNotEadible) {
        insert(decorateManager().getItem(info));
    }

    const bool isNotEadible;
    int onWaffle = 0;  ///< Its contacts with the zone over the waffle.
};

Step13::Step13(Ref<Waffle> waffle, Completion onComplete)
    : GameStep("Step13", std::move(onComplete), CupcakeAssembleConstants::kGameObjectNotifications),
      waffle_(std::move(waffle)) {
    const auto tab = [](const char* styleStem, DecorationType type) {
        return PanelTab{styleStem, [type] { return DecorateTableViews::newPicker(type); }};
    };
    using enum DecorationType;
    nextButton_ = addNextButton([this] { nextButtonEvent(); });
    baseTabView_ = waffle_->add(newTabPanel(
        {tab("decor", kDecor), tab("toppers", kTopper), tab("backgrounds", kBackground)}, 125, PanelBox::kCentred));
    // The panel is a child of the waffle, hence the waffle's coordinates here and in both slides;
    // it waits above the screen until startAnimation.
    baseTabView_->y = hiddenPanelY();
}

void Step13::onStart() {
    notifications().registerListener(DecorateTableViews::kToppingCreated, *this,
                                     [this](const DecorateTableViews::PulledItem& pulled) { createTopping(pulled); });
    startAnimation();
    waffle_->activateSnapshotRestore();
}

void Step13::onStop() {
    started = false;
    notifications().deregister(DecorateTableViews::kToppingCreated, *this);
    physics().stop();
    removeAndReset(feedback_);
    GameStep::onStop();
    removeSelf();
    waffle_->deactivateSnapshotRestore();
    ads().ignorePendingInterstitial();
}

void Step13::startAnimation() {
    // Must exist before the first drop, since insertToppingOnWaffle moves items into this group.
    waffle_->createToppingsGroup();
    physics().start();
    // Physics only reports contacts here; carrying sets positions directly and falling is a
    // transition, so nothing may be pulled down by gravity.
    physics().setGravity({0, 0});
    addZone();

    startTimer(1000ms, [this] { fadeIn(*nextButton_, 500ms); });
    transitionTo(baseTabView_, {.y = waffle_->contentToLocal({0, screen().screenTop + tabPanelDrop}).y,
                                .time = 1000ms,
                                .easing = Easing::inExpo,
                                .onComplete = [this] { started = true; }});
}

// Puts a fixed body over the top of the stack. The centre rises with the stack: a height of 40
// puts it 100 above the waffle's origin.
void Step13::addZone() {
    const Point center = waffle_->localToContent({0, -60 - waffle_->stackHeight()});
    const auto zone = emplace<TouchArea>(Bounds::around(center, {200, 90}));
    physics().addBody(*zone, BodyType::fixed);
    zone->addEventListener<CollisionEvent>(*this, [](const CollisionEvent& event) {
        if (auto* item = dynamic_cast<Item*>(&event.other)) {
            // Up by one when a contact begins and down by one otherwise, so a value above zero
            // means that the item touches the zone now.
            item->onWaffle += event.phase == CollisionEvent::Phase::began ? 1 : -1;
        }
    });
}

void Step13::createTopping(const DecorateTableViews::PulledItem& pulled) {
    // The signal is repeated while the finger moves, so a pull is ignored as long as an item is
    // carried.
    if (!started || currentItem_) return;
    qbAudio().playSound(sounds::kSFXPickDecoration);
    Item& item = *emplace<Item>(pulled.info);
    // Keeps the finger near the lower edge: with the finger at y 300, an item 80 high is placed at
    // 270 and so stays visible above it.
    item.setPosition(pulled.at + Point{0, 10 - item.height() / 2});
    item.addEventListener<TouchEvent>(
        *this, [this, &item](const TouchEvent& event) { return itemTouchEventListener(item, event); });

    // Items sense the zone and never each other.
    BodyPart sensor{.isSensor = true, .filter = {.categoryBits = 2, .maskBits = 1}};
    if (pulled.info.type == DecorationType::kDecor) sensor.radius = 16;
    physics().addBody(item, BodyType::dynamic, sensor);
    carry(item, pulled.touch, pulled.at);
}

// A free finger can pick up an item that lies on the waffle; after that only the carrying finger
// can move or drop it. Touches of other fingers are still reported as handled, but change nothing.
bool Step13::itemTouchEventListener(Item& item, const TouchEvent& event) {
    if (!started) return false;
    if (!currentItem_ && event.phase == TouchPhase::began) {
        removeToppingOnWaffle(item);
        carry(item, event.id, event.position());
    } else if (currentItem_.get() == &item && event.id == carryingTouch_) {
        if (event.isOver()) {
            letGo();
        } else {
            // Moves by the finger's step since the last event, which keeps the grip: from (110,
            // 230) to (115, 240) shifts the item by (5, 10) and does not centre it on the finger.
            item.setPosition(item.position() + event.position() - std::exchange(lastTouched_, event.position()));
        }
    }
    return true;
}

void Step13::carry(Item& item, TouchId touch, Point finger) {
    currentItem_ = refTo(item);
    carryingTouch_ = touch;
    lastTouched_ = finger;
    // Taking the focus also ends the stream of pull signals from the picker for this touch.
    stage().setFocus(item, touch);
}

void Step13::letGo() {
    // Emptied first, so that a new item can be taken and a call with nothing carried returns at
    // the next line.
    const Ref<Item> item = std::move(currentItem_);
    if (!item) return;
    stage().releaseFocus(*item);
    // On a waffle that already has kMaxTopping toppings, the item falls even when it is let go
    // over the zone.
    if (item->onWaffle > 0 && waffle_->toppingCount() < CupcakeAssembleConstants::kMaxTopping) {
        insertToppingOnWaffle(item);
    } else {
        destroyTopping(item);
    }
}

void Step13::insertToppingOnWaffle(const Ref<Item>& item) {
    qbAudio().playSound(sounds::kSFXUseDecoration);
    // The eating step reads this list to fly such items away before the first bite.
    if (item->isNotEadible) waffle_->notEadibleItens.push_back(item);
    moveInto(*waffle_->toppingGroup(), *item);
    // One successful drop is enough; taking the item off again does not set it back.
    skippedStep_ = false;
}

void Step13::removeToppingOnWaffle(Item& item) {
    moveInto(*this, item);
    // Finds nothing for an edible item, which was never listed.
    std::erase(waffle_->notEadibleItens, item.shared_from_this());
}

void Step13::destroyTopping(const Ref<Item>& item) {
    // Without its listener a falling item can't be caught again.
    item->removeEventListeners<TouchEvent>(*this);
    // Half way through the fall; inExpo starts so slowly that the item has hardly moved by then.
    startTimer(400ms, [] { qbAudio().playSound(sounds::kSFXTopFall); });
    transitionTo(item, {.y = item->y + screen().screenHeight,
                        .time = 800ms,
                        .easing = Easing::inExpo,
                        .onComplete = [fallen = Weak(item)] { fallen->removeSelf(); }});
}

void Step13::nextButtonEvent() {
    // Ignores a tap before the panel has arrived as well as a second tap, and shuts out item
    // touches from here on.
    if (!std::exchange(started, false)) return;
    qbAudio().playSound(sounds::kSFXButtonIn);
    // Another finger may still be carrying something.
    letGo();
    endAnimation();
}

void Step13::endAnimation() {
    transitionTo(baseTabView_, {.y = hiddenPanelY(), .time = 500ms, .easing = Easing::inExpo});
    transitionTo(nextButton_, {.alpha = 0, .time = 500ms});
    const auto congratulate = [this] {
        endStepFeedback();
        if (skippedStep_) analytics().sendEventHit("SkipStep", "DecorateStep");
    };
    // The praise starts 700 ms after the tap, once the waffle has come to rest.
    transitionTo(waffle_, {.y = screen().centerY + 105, .time = 500ms, .delay = 200ms, .onComplete = congratulate});
}

void Step13::endStepFeedback() {
    // Each word names both a particle file and an image frame, so a new one needs both: "yummy"
    // takes Particles/yummy.json and text_yummy.
    static constexpr const char* words[] = {"yummy", "beautiful", "delicious"};
    const std::string word = randomSource().pick(words);
    feedback_ = waffle_->emplace<Group>();
    feedback_->y = -120;
    feedback_->add(QBParticleLoader::newEmitter({.filePath = resourcesFolder + "Particles/" + word + ".json"}))
        ->setPosition({});
    const auto image = feedback_->add(QBStyle::newImage({.sheet = sheets::decorateStep, .name = "text_" + word}));
    image->setScale(0.1);

    qbAudio().playSound(sounds::kSFXEndGameFeedback);
    transitionTo(image, {.xScale = 1, .yScale = 1, .time = 500ms});
    // The word leaves to the left after two seconds, and the step finishes when it is out of
    // sight, 2500 ms after it appeared.
    transitionTo(feedback_,
                 {.x = -screen().screenWidth, .time = 500ms, .delay = 2000ms, .onComplete = [this] { finish(); }});
}

void Step13::finish() {
    gameObject_stop();
    // Started after the stop, which cancels every timer.
    startTimer(500ms, [this] { complete(); });
}

}  // namespace mellotop
