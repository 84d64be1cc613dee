#include <utility>

#include "WidgetTest.hpp"
#include "qbkitlibrary/widgets/buttons/QBDPad.hpp"
#include "qbkitlibrary/widgets/buttons/QBPopUp.hpp"
#include "qbkitlibrary/widgets/buttons/QBRadioButtons.hpp"
#include "qbkitlibrary/widgets/buttons/QBTimedButton.hpp"
#include "qbkitlibrary/widgets/gestures/QBGestureRecognizer.hpp"
#include "qbkitlibrary/widgets/gestures/QBSwipe.hpp"
#include "qbkitlibrary/widgets/gestures/QBTouchControl.hpp"

namespace qb {
namespace {

class TimedButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        button = make<QBTimedButton>(TimedButtonParams{
            .enabledButtonParams = squareButton([this] { button->delay(); }),
            .disabledButtonParams = squareButton(logs("refused")),
            .fillImage = block(40, 40),
            .fillMask = "assets/General/mask_life_bar.png",
        });
        button->setPosition({100, 100});
    }

    Ref<QBTimedButton> button;
};

TEST_F(TimedButtonTest, IsOutOfServiceWhileTheFillRisesAndAPauseStretchesThat) {
    tap({100, 100});
    EXPECT_NEAR(button->fillImage().y, -10, 1);
    advance(500ms);
    EXPECT_NEAR(button->fillImage().y, -30, 1);
    button->pause();
    advance(2s);
    tap({100, 100});
    EXPECT_THAT(log, ElementsAre("refused"));
    button->resume();
    advance(550ms);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(button->fillGroup().isVisible);
}

TEST_F(TimedButtonTest, ADelayThatWasCutShortDoesNotEndTheNextAndAStoppedOneNeverEnds) {
    button->delay();
    advance(800ms);
    button->restore();
    button->delay();
    advance(900ms);
    EXPECT_FALSE(button->isEnabled());
    button->stop();
    advance(1s);
    EXPECT_FALSE(button->isEnabled());
}

using RadioButtonsTest = WidgetTest;

TEST_F(RadioButtonsTest, TapsKeepExactlyOneSelected) {
    const RadioLooks looks{squareButton(logs("again")), squareButton(logs("own"))};
    const auto radio = make<QBRadioButtons>(RadioButtonsParams{
        .buttonsParams = {looks, looks, looks},
        .onSelectButton = [this](StateButton&, int index) { log.push_back(fmt::format("+{}", index)); },
        .onDeselectButton = [this](StateButton&, int index) { log.push_back(fmt::format("-{}", index)); },
        .initialIndex = 2,
    });
    radio->setPosition({50, 50});
    tap({250, 50});
    tap({250, 50});
    EXPECT_THAT(takeLog(), ElementsAre("-2", "+3", "own", "again"));

    radio->selectButton(*radio->buttons()[2]);
    radio->deselectButton(3, true);
    EXPECT_THAT(log, ElementsAre("-3", "+3", "-3"));
    EXPECT_EQ(radio->selectedButtonsCount(), 0);
    EXPECT_THROW(radio->selectButton(4), Error);
}

struct NotePopUp : Group, CleanablePopUp {
    explicit NotePopUp(Handler<> onClean) : onClean(std::move(std::move(onClean))) {}
    void clean() override { onClean(); }

    Handler<> onClean;
};

using PopUpTest = WidgetTest;

TEST_F(PopUpTest, SwallowsTouchesAndLeavesNothingBehindEvenWhenOpenedTwice) {
    addWitness();
    QBPopUp::definePopUp<NotePopUp, Handler<>>("Note");
    auto& popUps = require<QBPopUp>();
    popUps.openPopUp("Note", Handler<>(logs("first cleaned")));
    popUps.openPopUp("Note", Handler<>(logs("second cleaned")));
    tap({10, 10});
    popUps.closePopUp(logs("closed"));
    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("first cleaned", "second cleaned", "closed", "beneath"));

    popUps.openPopUp("Missing");
    EXPECT_TRUE(printed("Module Missing must return a table object"));
    EXPECT_EQ(stage().numChildren(), 1);
}

/// A pad of 134 by 134 around (160, 240), without a down button.
class DPadTest : public WidgetTest {
protected:
    Ref<QBDPad> newPad(std::optional<Millis> holdDelayTime = {}) {
        runtime().addEventListener<DPadEvent>(*this, [this](const DPadEvent& event) {
            const bool isRepeat = dynamic_cast<DPadButton*>(event.target);
            log.push_back((isRepeat ? '*' : "+~-"[static_cast<int>(event.phase)]) + event.button);
        });
        const auto dot = [](double x, double y, const char* id) {
            return DPadButtonParams{.sheet = SheetReference::named("assets/General/Widgets-sheet"),
                                    .defaultImageName = "pagemarker_off",
                                    .overImageName = "pagemarker_on",
                                    .xButtonOffset = x,
                                    .yButtonOffset = y,
                                    .id = id};
        };
        return make<QBDPad>(DPadParams{
            .x = 160,
            .y = 240,
            .padding = 20,
            .holdDelayTime = holdDelayTime,
            .buttons = {block(94, 94), dot(-40, 0, "left"), dot(0, -40, "up"), dot(40, 0, "right")},
        });
    }
};

TEST_F(DPadTest, IsDividedAlongItsDiagonals) {
    const auto pad = newPad();
    for (const auto& [offset, direction] : {std::pair{Point{0, 0}, kDPadUp},
                                            {{30, -30}, kDPadUp},
                                            {{30, 30}, kDPadRight},
                                            {{-66, 0}, kDPadLeft},
                                            {{-68, 0}, "none"},
                                            {{0, 30}, "none"}}) {
        EXPECT_EQ(pad->buttonAt(pad->position() + offset), pad->button(direction)) << offset.x << ", " << offset.y;
    }
}

TEST_F(DPadTest, AFingerSlidesBetweenButtonsAndHoldsOnOutside) {
    const auto pad = newPad();
    touchDown({120, 240});
    touchMove({121, 240});
    touchMove({160, 200});
    touchMove({160, 10});
    advance(1s);
    EXPECT_TRUE(pad->button(kDPadUp)->pressed());
    EXPECT_FALSE(pad->button(kDPadLeft)->pressed());
    touchUp({160, 10});
    EXPECT_THAT(log, ElementsAre("+left", "~left", "-left", "+up", "-up"));
}

TEST_F(DPadTest, TheLatestOfTwoFingersRepeats) {
    const auto pad = newPad(300ms);
    touchDown({120, 240}, 1);
    touchDown({125, 240}, 2);
    touchMove({160, 200}, 2);
    touchMove({160, 205}, 1);
    advance(330ms);
    EXPECT_THAT(takeLog(), ElementsAre("+left", "+up"));
    advance(50ms);
    touchUp({160, 200}, 2);
    advance(400ms);
    EXPECT_THAT(takeLog(), ElementsAre("*up", "-up", "*left"));

    pad->releaseAllButtons();
    advance(1s);
    EXPECT_THAT(log, IsEmpty());
}

class GestureTest : public WidgetTest {
protected:
    using Heard = std::pair<Gesture, int>;

    void SetUp() override {
        WidgetTest::SetUp();
        const auto screenful = newRect({160, 240}, {320, 480});
        recognizer.emplace(GestureRecognizerParams{
            .group = newRect({160, 240}, {50, 50}),
            .parentGroup = screenful,
            .callback = [this](Gesture gesture, int count,
                               const GestureTouches&) { heard.emplace_back(gesture, count); },
        });
        recognizer->start();
    }

    std::optional<QBGestureRecognizer> recognizer;
    std::vector<Heard> heard;
};

TEST_F(GestureTest, ClassifiesOneFinger) {
    using enum Gesture;
    const std::pair<Point, std::optional<Gesture>> cases[] = {
        {{35, 5}, kGestureSwipeRight},
        {{-30, 20}, kGestureSwipeLeft},
        {{0, -30}, kGestureSwipeUp},
        {{20, 40}, kGestureSwipeDown},
        {{35, 35}, kGestureSwipeBottomRight},
        {{35, -35}, kGestureSwipeUpperRight},
        {{-35, 35}, kGestureSwipeBottomLeft},
        {{-35, -35}, kGestureSwipeUpperLeft},
        {{35, 25}, std::nullopt},
        {{11, 0}, std::nullopt},
        {{10, -10}, kGestureTap},
    };
    for (const auto& [move, gesture] : cases) {
        drag({160, 240}, Point{160, 240} + move, 1);
        EXPECT_EQ(std::exchange(heard, {}), gesture ? std::vector{Heard(*gesture, 1)} : std::vector<Heard>())
            << move.x << ", " << move.y;
    }
    drag({10, 10}, {100, 10});
    EXPECT_THAT(heard, IsEmpty());
    touchDown({160, 240});
    touch(TouchPhase::cancelled, {165, 240});
    touchDown({160, 240});
    touch(TouchPhase::cancelled, {171, 240});
    EXPECT_THAT(heard, ElementsAre(Heard(kGestureTap, 1)));
}

TEST_F(GestureTest, TwoFingersMustAgree) {
    const auto playBoth = [this](Point first, Point second) {
        touchDown({150, 240}, 1);
        touchDown({170, 240}, 2);
        touchMove(Point{150, 240} + first, 1);
        touchMove(Point{170, 240} + second, 2);
        touchUp(Point{150, 240} + first, 1);
        touchUp(Point{170, 240} + second, 2);
    };
    playBoth({-40, 0}, {0, -40});
    playBoth({-40, 0}, {-40, 0});
    playBoth({1, 0}, {1, 0});
    EXPECT_THAT(heard, ElementsAre(Heard(Gesture::kGestureSwipeLeft, 2), Heard(Gesture::kGestureTap, 2)));

    touchDown({160, 240});
    recognizer->stop();
    EXPECT_EQ(stage().focusOf(0), nullptr);
    EXPECT_FALSE(runtime().input().isMultitouch);
}

TEST_F(GestureTest, AStrayFingerThatLiftsAwayFromTheParentStillEndsTheRecognition) {
    recognizer.emplace(GestureRecognizerParams{
        .group = newRect({160, 240}, {50, 50}),
        .parentGroup = newRect({160, 240}, {100, 100}),
        .callback = [this](Gesture gesture, int count, const GestureTouches&) { heard.emplace_back(gesture, count); },
    });
    recognizer->start();
    touchDown({160, 240}, 1);
    touchDown({170, 250}, 2);
    touchUp({160, 240}, 1);
    // The parent keeps every finger until the last lifts, or it would never hear how this one ends.
    touchMove({300, 400}, 2);
    touchUp({300, 400}, 2);
    EXPECT_THAT(heard, IsEmpty());

    tap({160, 240});
    EXPECT_THAT(heard, ElementsAre(Heard(Gesture::kGestureTap, 1)));
}

class SwipeTest : public WidgetTest {
protected:
    Ref<Rect> newSwipeable(const SwipeParams& params = {}) {
        auto object = newRect({160, 240}, {40, 40});
        QBSwipe::addSwipeEventListener(*object, params);
        object->addEventListener<SwipeEvent>(*this, [this](const SwipeEvent& event) {
            log.emplace_back(std::array{"left", "right", "up", "down"}[static_cast<std::size_t>(event.direction)]);
        });
        return object;
    }
};

TEST_F(SwipeTest, TheAverageSpeedDecidesWhenTheFingerLifts) {
    newSwipeable();
    drag({160, 240}, {130, 240}, 23);
    drag({160, 240}, {110, 240}, 23);
    drag({160, 240}, {200, 200}, 3);
    runtime().input().touch(TouchPhase::began, {160, 240});
    touchUp({160, 241});
    touchDown({160, 240});
    touch(TouchPhase::cancelled, {300, 240});
    EXPECT_THAT(log, ElementsAre("left", "right", "up", "down"));
}

TEST_F(SwipeTest, ALimitDecidesOnceDuringTheMoveAndTheFirstParametersStay) {
    const auto object = newSwipeable({.xLimit = 10});
    QBSwipe::addSwipeEventListener(*object, {.xLimit = 1});
    touchDown({160, 240});
    touchMove({170, 240});
    EXPECT_THAT(log, IsEmpty());
    touchMove({171, 240});
    touchUp({175, 240});
    EXPECT_THAT(takeLog(), ElementsAre("right"));

    QBSwipe::removeSwipeEventListener(*object);
    drag({160, 240}, {100, 240}, 2);
    QBSwipe::addSwipeEventListener(*object);
    drag({160, 240}, {160, 300}, 2);
    EXPECT_THAT(log, ElementsAre("down"));
}

using TouchControlTest = WidgetTest;

TEST_F(TouchControlTest, FollowsTheLatestFinger) {
    runtime().addEventListener<TouchControlEvent>(*this, [this](const TouchControlEvent& event) {
        log.push_back(fmt::format("{}{}", "+~-"[static_cast<int>(event.phase)], event.position->x));
    });
    QBTouchControl control(*newRect({0, 0}, {100, 100}));
    control.activate();
    touchDown({10, 10}, 1);
    touchDown({200, 200}, 2);
    touchMove({20, 10}, 1);
    touchMove({210, 200}, 2);
    touchUp({210, 200}, 2);
    EXPECT_THAT(*control.position(), isNearPoint(10, 10));
    touchMove({130, 10}, 1);
    touchUp({140, 10}, 1);
    control.deactivate();
    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("+10", "~210", "~130", "-140", "-140"));
}

TEST_F(TouchControlTest, TheOverrideListenerAnswersThroughTheCallersOwnHandler) {
    addWitness();
    QBTouchControl control(*newRect({0, 0}, {100, 100}));
    newRect({160, 240}, {100, 100})->addEventListener<TouchEvent>(*this, control.touchOverrideListenerClosure());
    tap({160, 240});
    EXPECT_THAT(takeLog(), ElementsAre("beneath"));

    control.onTouchOverride = [&](QBTouchControl& self, const TouchEvent& event) {
        log.push_back(fmt::format("{} {}", &self == &control, static_cast<int>(event.phase)));
        return true;
    };
    tap({160, 240});
    EXPECT_THAT(log, ElementsAre("true 0", "true 2"));
}

}  // namespace
}  // namespace qb
