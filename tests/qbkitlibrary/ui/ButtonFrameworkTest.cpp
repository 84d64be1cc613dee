/*
 * Sends touches to the button classes and compares the order of callbacks and looks with a log of
 * words. QBButton turns a group into a touch area and reports what the finger does; the other
 * buttons add a look, either darkened contents, two layers or skeleton animations.
 * ButtonMultiState swaps such looks under one touch. Several tests empty the log with takeLog()
 * between gestures, so each expectation covers only what happened since the last one.
 */
#include "UiTest.hpp"
#include "qbkitlibrary/ui/framework/ButtonBasic.hpp"
#include "qbkitlibrary/ui/framework/ButtonMultiState.hpp"
#include "qbkitlibrary/ui/framework/ButtonOld.hpp"
#include "qbkitlibrary/ui/framework/ButtonSkeleton.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace qb {
namespace {

// This point hits both an area that starts at 0, 0 and one of 100 by 40 centred there, so the same
// touch serves buttons of either layout.
constexpr Point onButton{10, 10};
constexpr Point offButton{200, 200};

class ButtonFrameworkTest : public UiTest {
protected:
    // The words in brackets come from changes of look, the plain ones from actions. The actions
    // are given by position, so their order must stay that of the fields in the action struct.
    Ref<QBButton> addNotingButton(Group& group) {
        return QBButton::addFeaturesTo(group, {.width = 100,
                                               .height = 40,
                                               .graphics = {.pressed = note("[down]"), .released = note("[up]")},
                                               .action = {note("press"), note("drag"), note("in"), note("out"),
                                                          note("release"), note("outside"), note("cancel")}});
    }
    // Supplies the two changes and the two steady looks a skeleton button plays, each 100ms long.
    // The button made from it has an area of 100 by 40, a quarter of the size given here each way.
    static SkeletonConfig figure() {
        SkeletonConfig config{.data = {.width = 400, .height = 160}};
        for (const char* name : {"pressing", "pressed", "releasing", "released"})
            config.data.animations[name] = {100ms};
        return config;
    }
};

// The look changes before the callback on the way in and out, but after it on release. Coming back
// with the finger still down counts as "in", not as another press. A group that already has the
// features returns the area it has.
TEST_F(ButtonFrameworkTest, LooksAndActionsFollowTheFingerInAndOut) {
    const auto group = newGroup();
    const auto area = addNotingButton(*group);
    EXPECT_EQ(addNotingButton(*group), area);
    touchDown(onButton);
    touchMove({50, 20});
    touchMove(offButton);
    touchMove(onButton);
    touchUp(onButton);
    EXPECT_THAT(takeLog(), ElementsAre("[down]", "press", "drag", "[up]", "out", "[down]", "in", "release", "[up]"));
    // A finger lifted outside finds the button already up, so no second "[up]" follows. One that
    // went down elsewhere and slides on starts a press.
    drag(onButton, offButton, 1);
    EXPECT_THAT(takeLog(), ElementsAre("[down]", "press", "[up]", "out", "outside"));
    drag(offButton, onButton, 1);
    EXPECT_THAT(takeLog(), ElementsAre("[down]", "press", "drag", "release", "[up]"));

    // No finger is down here, yet cancelTouch() still calls its callback. The inactive button then
    // ignores the tap, so "cancel" stays alone in the log.
    area->cancelTouch();
    area->setActive(false);
    tap(onButton);
    EXPECT_THAT(log, ElementsAre("cancel"));
}

TEST_F(ButtonFrameworkTest, TheReleaseCallbacksStillSeeWhereTheTouchEndedButTheBackKeyIsFree) {
    Ref<QBButton> area;
    // The area is captured by reference because it is assigned only after these callbacks are
    // built, and the word by copy because the callback outlives this call. The touch state has
    // three values: true inside, false outside, and empty when nothing is held.
    const auto noteState = [&](const std::string& word) {
        return [&, word](Group&, const TouchEvent& event) {
            if (!event.isOver()) return true;
            const auto state = area->getTouchState();
            log.push_back(fmt::format("{} {} {}", word, state ? (*state ? "in" : "out") : "none",
                                      QBBackKeyListeners::isLocked() ? "locked" : "free"));
            return true;
        };
    };
    area = QBButton::addFeaturesTo(*newGroup(), {.width = 100,
                                                 .height = 40,
                                                 .action = {.onReleaseInBounds = noteState("release"),
                                                            .onReleaseOutBounds = noteState("outside"),
                                                            .onEvent = noteState("event")}});
    // Fixes the order at the end of a touch: the back key is unlocked first, then the release
    // callback runs, then onEvent, and only after both is the touch state cleared.
    tap(onButton);
    drag(onButton, offButton, 1);
    EXPECT_THAT(log, ElementsAre("release in free", "event in free", "outside out free", "event out free"));
    EXPECT_EQ(area->getTouchState(), std::nullopt);
}

// The button keeps to the finger that pressed it. The second one's down and up both reach the
// rectangle below, hence "beneath" twice, and its lifting does not release the button.
TEST_F(ButtonFrameworkTest, ASecondFingerPassesThrough) {
    runtime().input().isMultitouch = true;
    newRect({}, {100, 40})->addEventListener<TouchEvent>(*this, note("beneath"));
    addNotingButton(*newGroup());
    touchDown(onButton, 1);
    touchDown(onButton, 2);
    touchUp(onButton, 2);
    touchUp(onButton, 1);
    EXPECT_THAT(log, ElementsAre("[down]", "press", "beneath", "beneath", "release", "[up]"));
}

// Removal ends the hold silently: no release, outside or cancel callback runs. The lock on the
// back key has to go with the button, and the lifted finger reaches what lies beneath.
TEST_F(ButtonFrameworkTest, AButtonThatIsRemovedWhileHeldFreesTheBackKeyAndTheTouch) {
    newRect({}, {100, 40})->addEventListener<TouchEvent>(*this, note("beneath"));
    const auto group = newGroup();
    addNotingButton(*group);
    touchDown(onButton);
    EXPECT_TRUE(QBBackKeyListeners::isLocked());
    group->removeSelf();
    EXPECT_FALSE(QBBackKeyListeners::isLocked());
    touchUp(onButton);
    EXPECT_THAT(log, ElementsAre("[down]", "press", "beneath"));
}

// Turned by 90 degrees, the area is 40 wide and 100 high. So 10, 45 hits although it lies outside
// the unturned area, and the tap at 45, 10, which would have hit before, adds no second "release".
TEST_F(ButtonFrameworkTest, ABasicButtonDarkensAndShrinksAndItsAreaTurnsWithIt) {
    auto contents = newRect({}, {100, 40});
    const auto button = make<ButtonBasic>(
        ButtonBasicParams{.contents = [&](Group&) { return contents; }, .onRelease = note("release")});
    button->rotation = 90;
    touchDown({10, 45});
    EXPECT_EQ(std::pair(contents->fillColor(), contents->xScale), std::pair(Color::gray(0.75), 0.9));
    touchUp({10, 45});
    EXPECT_EQ(std::pair(contents->fillColor(), contents->xScale), std::pair(Color::gray(1), 1.0));
    tap({45, 10});
    EXPECT_THAT(log, ElementsAre("release"));
}

// Each colour pair holds the released look first and the pressed one second, so the label in the
// pressed layer is blue and sits 3 lower. The icon's parent is visible while the released layer is
// hidden. With both release callbacks given, onRelease is the one called, so "no" never appears.
TEST_F(ButtonFrameworkTest, AnOldButtonSwapsItsLayersBeneathWhatShowsInBoth) {
    ButtonStyle style = buttonStyle();
    style.labelColor = {kRed, kBlue};
    style.pressedLabelYOffset = 3;
    const auto icon = newRect({}, {4, 4});
    const auto button = make<ButtonOld>(ButtonOldParams{
        .style = style, .extraContent = {{icon}}, .onRelease = note("release"), .onReleaseInBounds = note("no")});
    button->setLabel("Go");
    touchDown(onButton);
    const auto label = child<Label>(button->pressed(), 2);
    EXPECT_EQ(std::tuple(label->text(), label->fillColor(), label->y), std::tuple("Go", kBlue, 3));
    EXPECT_TRUE(button->pressed().isVisible && !button->released().isVisible && icon->parent()->isVisible);
    touchUp(onButton);
    EXPECT_FALSE(button->pressed().isVisible);
    EXPECT_THAT(log, ElementsAre("release"));
}

// Each wait of 200ms is twice the length of a change, so the steady look must have taken over by
// then. During the pause the same wait changes nothing, and "pressing" is still there.
TEST_F(ButtonFrameworkTest, ASkeletonButtonRunsFromEachChangeIntoItsSteadyLook) {
    const auto button = make<ButtonSkeleton>(ButtonSkeletonParams{.skeleton = figure()});
    const auto look = [&] { log.push_back(button->skeleton().currentAnimation()); };
    EXPECT_THAT(button->qbbutton, covers(-50, -20, 50, 20));
    button->gameObject_start();
    look();
    touchDown(onButton);
    button->gameObject_pause();
    advance(200ms);
    look();
    button->gameObject_resume();
    advance(200ms);
    look();
    touchUp(onButton);
    look();
    advance(200ms);
    look();
    EXPECT_THAT(log, ElementsAre("released", "pressing", "pressed", "releasing", "released"));
}

// The new state takes over in the middle of a press, so it starts in "pressed" and skips
// "pressing", and the release goes to its callback and not to the old state's. A state must not
// bring a touch area of its own, which is why ButtonOld is refused where ButtonBaseOld is
// accepted. The reference in base keeps the figure's object around, so that it can still be asked
// whether it is dead after the switch back.
TEST_F(ButtonFrameworkTest, AHeldMultiStateButtonHandsItsTouchToTheNextState) {
    ButtonMultiStateParams params{.width = 100, .height = 40, .initialState = "old"};
    params.stateBuilders["old"] = [&](auto&) {
        return make<ButtonBaseOld>(ButtonOldParams{.style = buttonStyle(), .onPress = note("old press")});
    };
    params.stateBuilders["figure"] = [&](auto&) {
        return make<ButtonBaseSkeleton>(
            ButtonSkeletonParams{figure(), {}, {.onReleaseInBounds = note("figure release")}});
    };
    params.stateBuilders["wrapped"] = [](auto&) { return make<ButtonOld>(ButtonOldParams{buttonStyle()}); };
    const auto button = make<ButtonMultiState>(params);
    button->gameObject_start();
    touchDown(onButton);
    button->setState("figure");
    const auto base = std::static_pointer_cast<ButtonBaseSkeleton>(button->current());
    EXPECT_EQ(base->skeleton().currentAnimation(), "pressed");
    touchUp(onButton);
    EXPECT_THAT(log, ElementsAre("old press", "figure release"));

    EXPECT_THAT([&] { button->setState("wrapped"); }, failsWith("button state \"wrapped\" has a qbbutton field."));
    button->setState("old");
    EXPECT_TRUE(base->gameObject_isDead());
}

}  // namespace
}  // namespace qb
