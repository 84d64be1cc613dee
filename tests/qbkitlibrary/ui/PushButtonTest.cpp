/*
 * Covers push buttons from the single touch up to the state buttons and tab views built on them.
 * Touches are sent to fixed points, and the tests read the log of callbacks, the frames and
 * colours shown and the exact rectangles covered. Button looks come from images, files, nine
 * slices, shapes or text alone, with a theme filling gaps in the style, and many tests pin down
 * which source wins. Buttons made directly are compared with those made through QBStyle, which
 * refuses an incomplete style with an error.
 */
#include "UiTest.hpp"
#include "qbkitlibrary/core/display/TouchDelegation.hpp"
#include "qbkitlibrary/ui/lists/QBTabView.hpp"

namespace qb {
namespace {

// The middle of a button of 100 by 40 whose corner is at the stage's origin, where a button made
// without a position lies here.
constexpr Point inside{50, 20};
constexpr Point outside{200, 200};

class PushButtonTest : public UiTest {
protected:
    // Logs press and release by name and each drag as "in" or "out", so the log tells the whole
    // path of a finger.
    Ref<PushButton> newNotingButton() {
        const auto onDrag = [this](const ButtonEvent& event) { log.emplace_back(event.withinBounds ? "in" : "out"); };
        return make<PushButton>(PushButtonParams{
            .style = buttonStyle(), .onPress = note("press"), .onRelease = note("release"), .onDrag = onDrag});
    }
    static Ref<PushButton> newButton(ButtonStyle style, const std::string& label = "") {
        return make<PushButton>(PushButtonParams{.style = std::move(style), .label = label});
    }
    // Gives all nine pieces the same pair, "corner" when released and "cornerDown" when pressed.
    // Width and height are optional so that a test can leave one out.
    static ButtonStyle nineSlices(std::optional<double> width, std::optional<double> height) {
        NineSlice slices;
        slices.fill({"corner", "cornerDown"});
        return {.sheet = sheet(), .nineSlice = slices, .width = width, .height = height};
    }
    static std::vector<Ref<DisplayObject>> visibleImages(const Group& button) {
        auto images = button.children();
        // Works on a copy of the child list, so the button stays as it is. What remains are the
        // images on show, in child order, without labels, shapes or hidden frames.
        std::erase_if(images, [](const auto& each) { return !each->isVisible || !dynamic_cast<Image*>(each.get()); });
        return images;
    }
};

TEST_F(PushButtonTest, TheLookFollowsTheFingerAndOnlyAReleaseInsideCounts) {
    const auto button = newNotingButton();
    // The look is the image's frame and the label's colour: frame 3 with white while held inside,
    // frame 2 with black otherwise.
    const auto look = [&] { return std::pair(child<Image>(*button, 1)->frameIndex(), button->label()->fillColor()); };
    touchDown(inside);
    EXPECT_EQ(look(), std::pair(3, Color::gray(1)));
    touchMove(outside);
    EXPECT_EQ(look(), std::pair(2, Color::gray(0)));
    touchMove(inside);
    EXPECT_TRUE(button->isPressed());
    touchUp(inside);
    EXPECT_FALSE(button->isPressed());
    EXPECT_THAT(takeLog(), ElementsAre("press", "out", "in", "release"));

    // The first drag leaves the button and so ends without a release. The second begins outside
    // and is not heard at all, though it ends inside.
    drag(inside, outside, 1);
    drag(outside, inside, 1);
    EXPECT_THAT(log, ElementsAre("press", "out"));
}

TEST_F(PushButtonTest, ACancelledTouchIsNoPressWhoeverCancelledIt) {
    // Keeps the last press, from which the end of the test builds a move of the same touch.
    std::optional<TouchEvent> pressing;
    const auto button =
        make<PushButton>(PushButtonParams{.style = buttonStyle(),
                                          .onPress = [&](const ButtonEvent& event) { pressing = event; },
                                          .onRelease = note("release")});
    touchDown(inside);
    touch(TouchPhase::cancelled, inside);
    EXPECT_FALSE(button->isPressed());

    touchDown(inside);
    // Suspending the runtime must end the press as well, although no touch event says so.
    runtime().suspend();
    EXPECT_FALSE(button->isPressed());
    runtime().resume();

    // A list beneath takes the touch over once it is a drag, while the finger is still on the button.
    const auto list = newRect({}, {320, 480});
    list->addEventListener<TouchEvent>(*this, note("list"));
    // The list was made after the button and would lie above it, taking the press for itself.
    list->toBack();
    touchDown(inside);
    TouchEvent drag = *pressing;
    drag.phase = TouchPhase::moved;
    // From 20 to 32 is still within the height of 40, so it is the handover and not the finger's
    // place that ends the press.
    drag.y += 12;
    QBUtil::delegateTouchToNewTarget(drag, *list);
    EXPECT_FALSE(button->isPressed());
    EXPECT_THAT(log, ElementsAre("list"));
}

TEST_F(PushButtonTest, OnEventHearsEveryPhaseAndSilencesTheOthers) {
    std::vector<TouchPhase> phases;
    const auto onEvent = [&](const ButtonEvent& event) { phases.push_back(event.phase); };
    make<PushButton>(PushButtonParams{.style = buttonStyle(), .onDrag = note("drag"), .onEvent = onEvent});
    drag(inside, outside, 1);
    // A release outside the button arrives as cancelled, so the handler can tell it from one that
    // counts.
    EXPECT_THAT(phases, ElementsAre(TouchPhase::began, TouchPhase::moved, TouchPhase::cancelled));

    make<PushButton>(PushButtonParams{.style = buttonStyle(), .onRelease = note("release"), .onEvent = note("event")});
    tap(inside);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PushButtonTest, ADisabledButtonSwallowsTouchesAndALostFocusEndsThePressSilently) {
    newNotingButton();
    // Covers the first button exactly. Were the disabled one to let the tap through, the lower one
    // would log it.
    const auto above = newNotingButton();
    above->setEnabled(false);
    tap(inside);
    EXPECT_THAT(log, IsEmpty());

    above->setEnabled(true);
    touchDown(inside);
    // Taking the focus away ends the press without a callback, and the release that follows finds
    // no button to report to.
    above->loseFocus();
    EXPECT_FALSE(above->isPressed());
    touchUp(inside);
    EXPECT_THAT(log, ElementsAre("press"));
}

TEST_F(PushButtonTest, ATouchThatWasLetGoOfStillCountsButALaterOneDoesNot) {
    make<PushButton>(
        PushButtonParams{.style = buttonStyle(), .onRelease = note("release"), .onDrag = releaseFocusOutside});
    touchDown(inside);
    touchMove(outside);
    // The same finger comes back after its focus was let go outside, and its release is still
    // counted.
    touchMove(inside);
    touchUp(inside);
    EXPECT_THAT(takeLog(), ElementsAre("release"));

    drag(inside, outside, 2);
    // The touch before this one ended outside. A new touch that starts outside and ends inside
    // must not be taken for it.
    drag(outside, inside, 2);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PushButtonTest, AButtonMayRemoveItselfInItsCallbacks) {
    const auto remove = [](const ButtonEvent& event) { event.target->removeSelf(); };
    const auto before = runtime().liveCounts().objects;
    make<PushButton>(PushButtonParams{.style = buttonStyle(), .onRelease = remove});
    // Lies on top, so the first tap removes it at the press and its own release goes unheard. The
    // second tap then reaches the button beneath, which removes itself at the release.
    make<PushButton>(PushButtonParams{.style = buttonStyle(), .onPress = remove, .onRelease = note("release")});
    tap(inside);
    tap(inside);
    EXPECT_THAT(log, IsEmpty());
    // Back at the count from before: neither button is kept alive by its callbacks or by the touch
    // that was under way.
    EXPECT_EQ(runtime().liveCounts().objects, before);
}

TEST_F(PushButtonTest, NineSlicesTileTheSizeAndDropTheMiddleThatHasNoRoom) {
    const auto button = newButton(nineSlices(100, 50));
    touchDown(inside);
    // Corners keep their 16 by 16 and the rest stretches: 100 less two corners leaves 16 to 84
    // across, and 50 leaves 16 to 34 down. The order is the left column, the right column, then
    // the middle one, each from the top.
    EXPECT_THAT(visibleImages(*button),
                ElementsAre(covers(0, 0, 16, 16), covers(0, 16, 16, 34), covers(0, 34, 16, 50), covers(84, 0, 100, 16),
                            covers(84, 16, 100, 34), covers(84, 34, 100, 50), covers(16, 0, 84, 16),
                            covers(16, 16, 84, 34), covers(16, 34, 84, 50)));
    // Child 8 is the centre piece, the eighth in the list above, here with its pressed frame.
    EXPECT_EQ(child<Image>(*button, 8)->frameIndex(), 5);

    ButtonStyle withShape = nineSlices(100, 50);
    withShape.shape = ButtonShape{};
    // Complete slices win over a shape that the style also has.
    EXPECT_EQ(visibleImages(*newButton(withShape)).size(), 9u);

    // Two corners need 32, more than the 30 or 20 there is, so the middle column and row fall
    // away. The corners are not shrunk and together cover 32 by 32, more than was asked for.
    const auto tiny = newButton(nineSlices(30, 20));
    EXPECT_THAT(visibleImages(*tiny), ElementsAre(covers(0, 0, 16, 16), covers(0, 16, 16, 32), covers(16, 0, 32, 16),
                                                  covers(16, 16, 32, 32)));
    EXPECT_EQ(tiny->label()->position(), (Point{15, 15}));
}

TEST_F(PushButtonTest, NineSlicesNeedBothFramesOfEveryPieceWhetherFromTheStyleOrATheme) {
    // Short of that they are no look: a shape is drawn in their place, or else there is no button at all.
    ButtonStyle released = nineSlices(100, 50);
    released.nineSlice->fill({"corner"});
    // Lacks one frame of the eighteen, the pressed one of piece 7.
    ButtonStyle oneShort = nineSlices(100, 50);
    (*oneShort.nineSlice)[7].over.reset();
    // Lacks one released frame, that of piece 3, which a theme with pressed frames alone cannot
    // make good.
    ButtonStyle oneReleasedShort = nineSlices(100, 50);
    (*oneReleasedShort.nineSlice)[3].normal = {};
    ButtonStyle pressedOnly = nineSlices(100, 50);
    for (auto& slice : *pressedOnly.nineSlice) slice.normal = {};
    ButtonStyle shaped = released;
    shaped.shape = ButtonShape{};
    // Nothing at all is built, not even the label.
    for (const ButtonStyle& style : {released, oneShort, oneReleasedShort, pressedOnly})
        EXPECT_EQ(newButton(style, "a")->numChildren(), 0);
    const auto shape = newButton(shaped, "a");
    // The shape and the label, with no image among them.
    EXPECT_EQ(shape->numChildren(), 2);
    EXPECT_TRUE(child<Shape>(*shape, 1));

    // A theme that has just one half is no better than a style that has.
    for (const ButtonStyle& theme : {released, pressedOnly}) {
        provide<ButtonTheme>(ButtonTheme{.defaults = theme});
        EXPECT_EQ(newButton({}, "a")->numChildren(), 0);
    }

    // The theme fills in each frame that the style leaves out, so the two may make the eighteen between them.
    provide<ButtonTheme>(ButtonTheme{.defaults = pressedOnly});
    // Ten children are the nine pieces and the label: released frames from the style, pressed ones
    // from the theme.
    EXPECT_EQ(newButton(released, "a")->numChildren(), 10);
    EXPECT_EQ(newButton(oneShort, "a")->numChildren(), 10);
    EXPECT_EQ(newButton(oneReleasedShort, "a")->numChildren(), 0);
    // With the halves the other way round, the theme has the released frame of piece 3 and the
    // style that lacks it is complete again.
    provide<ButtonTheme>(ButtonTheme{.defaults = released});
    EXPECT_EQ(newButton(pressedOnly, "a")->numChildren(), 10);
    EXPECT_EQ(newButton(oneReleasedShort, "a")->numChildren(), 10);
}

TEST_F(PushButtonTest, WithoutAMiddleTheRightColumnGoesByTheBottomRightCornerAndTheBottomRowByTheBottomLeft) {
    // The odd piece is 30 by 20, the others 16 by 16.
    const auto oddOne = [](std::size_t slice, std::optional<double> width, std::optional<double> height) {
        ButtonStyle style = nineSlices(width, height);
        (*style.nineSlice)[slice] = {"tile", "tile"};
        return newButton(style);
    };
    // Piece 8 is the bottom right corner. Its 30 units start where the left column ends, so its
    // centre is at 16 + 15 = 31, and the two pieces above, 16 wide, are centred there too: 23 to
    // 39.
    EXPECT_THAT(visibleImages(*oddOne(8, 30, 60)),
                ElementsAre(covers(0, 0, 16, 16), covers(0, 16, 16, 44), covers(0, 44, 16, 60), covers(23, 0, 39, 16),
                            covers(23, 18, 39, 46), covers(16, 44, 46, 64)));
    // Piece 7 is the middle of the bottom row. The row's centre comes from the bottom left corner,
    // 16 + 8 = 24, so the piece with its height of 20 reaches from 14 to 34 and overlaps the top
    // row.
    EXPECT_THAT(visibleImages(*oddOne(7, 100, 20)),
                ElementsAre(covers(0, 0, 16, 16), covers(0, 16, 16, 32), covers(84, 0, 100, 16),
                            covers(84, 16, 100, 32), covers(16, 0, 84, 16), covers(16, 14, 84, 34)));
}

TEST_F(PushButtonTest, AnAlignedLabelKeepsItsEdgeAndAPressedOneStaysPut) {
    ButtonStyle left = buttonStyle();
    left.labelAlign = TextAlign::left;
    left.labelXOffset = 5;
    left.pressedLabelYOffset = 3;
    const auto button = newButton(left, "a");
    // The longer text must grow to the right, with its left edge still at 15.
    button->setLabel("longer");
    EXPECT_NEAR(button->label()->contentBounds().xMin, 15, 1e-9);
    touchDown(inside);
    // The style asks for an offset of 3 while pressed, but this label stays at 20, half the
    // button's height.
    EXPECT_NEAR(button->label()->contentBounds().center().y, 20, 1e-9);

    ButtonStyle right = nineSlices(100, 50);
    right.labelAlign = TextAlign::right;
    right.labelXOffset = 5;
    const auto nine = newButton(right, "a");
    EXPECT_NEAR(nine->label()->contentBounds().xMax, 97, 1e-9);
    // A right-aligned text grows to the left instead, and its edge at 97 does not move.
    nine->setLabel("longer");
    EXPECT_NEAR(nine->label()->contentBounds().xMax, 97, 1e-9);
}

TEST_F(PushButtonTest, ALabelIsPlacedOnceAndANewTextMovesItOnlyAlong) {
    // The pressed frame is 30 by 20, the released one 100 by 40.
    ButtonStyle style = buttonStyle();
    style.overImage = "tile";
    const auto button = newButton(style, "a");
    EXPECT_EQ(button->label()->position(), (Point{50, 20}));
    touchDown(inside);
    // The smaller pressed image keeps the corner, not the centre: half of 30 by 20 is (15, 10).
    EXPECT_EQ(child<Image>(*button, 1)->position(), (Point{15, 10}));
    EXPECT_EQ(button->label()->position(), (Point{50, 20}));
    button->setLabel("b");
    // A new text is placed by the image now on show, so x becomes 15, while y keeps the value from
    // the first placing.
    EXPECT_EQ(button->label()->position(), (Point{15, 20}));
}

TEST_F(PushButtonTest, AShapeTakesItsStatesColoursAndOnlyItsOwnBoundsCount) {
    // The pair of colours is for released, then pressed.
    const ButtonShape shape{.kind = ButtonShape::Kind::circle, .radius = 20, .fillColor = {{kRed, kBlue}}};
    const auto button = make<PushButton>(PushButtonParams{.style = {.shape = shape},
                                                          .label = "a label far wider than it",
                                                          .center = outside,
                                                          .onRelease = note("release")});
    touchDown(outside);
    EXPECT_EQ(child<Shape>(*button, 1)->fillColor(), kBlue);
    // 30 from the centre is beyond the radius of 20, so this is outside the shape even where the
    // wide label reaches.
    touchUp(outside + Point{30, 0});
    EXPECT_EQ(child<Shape>(*button, 1)->fillColor(), kRed);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PushButtonTest, AStrokeColourGoesToTheShapeAndToItsOverImageWhichShowsNoStrokeOfItsOwn) {
    constexpr Color green{0, 1, 0, 1};
    const ButtonShape shape{.strokeColor = {{kRed, kBlue}}, .strokeWidth = 2};
    const auto button = newButton({.defaultFile = "Icon.png", .shape = shape});
    const auto outline = child<Shape>(*button, 1);
    const auto over = child<Image>(*button, 2);
    EXPECT_EQ(outline->strokeColor, kRed);

    button->setStrokeColor(green);
    EXPECT_EQ(outline->strokeColor, green);
    EXPECT_EQ(over->strokeColor, green);
    EXPECT_EQ(outline->strokeWidth, 2);
    // The image takes on the colour but has no width to draw it with, so the outline is not drawn
    // twice.
    EXPECT_EQ(over->strokeWidth, 0);
}

TEST_F(PushButtonTest, FilesAndExtraContentSwapWhilePressed) {
    const auto normal = newRect({}, {4, 4});
    const auto over = newRect({}, {4, 4});
    // No over file is named, yet child 3 takes the place of child 2 while the button is held.
    const auto button =
        make<PushButton>(PushButtonParams{.style = {.defaultFile = "Icon.png", .width = 80, .height = 40},
                                          .extraContent = {{normal, 10, 0}, {over, 0, 3}, 1}});
    const auto shown = [&] {
        return std::array{button->childAt(2)->isVisible, button->childAt(3)->isVisible, normal->isVisible,
                          over->isVisible};
    };
    // The centre of 80 by 40 is (40, 20). The offset of 10 puts the content at (50, 20), and its
    // size of 4 makes that 48 to 52 across.
    EXPECT_THAT(normal, covers(48, 18, 52, 22));
    EXPECT_THAT(shown(), ElementsAre(true, false, true, false));
    touchDown(inside);
    EXPECT_THAT(shown(), ElementsAre(false, true, false, true));
}

TEST_F(PushButtonTest, ATextAloneIsAButtonAndNothingAtAllIsNot) {
    const auto text =
        make<PushButton>(PushButtonParams{.style = {.textOnly = true}, .label = "Go", .onRelease = note("go")});
    // A label without any look is not shown, unless the style says textOnly.
    EXPECT_EQ(newButton({}, "unseen")->numChildren(), 0);
    text->setLabel("Go on");
    tap(*text);
    EXPECT_THAT(log, ElementsAre("go"));
    // The top left corner of the text's bounds is the button's origin, also after the text has
    // grown.
    EXPECT_EQ(text->localBounds().at({0, 0}), Point{});
}

TEST_F(PushButtonTest, AnIncompleteStyleIsRefused) {
    ButtonStyle withoutSheet = nineSlices(50, 50);
    withoutSheet.sheet = {};
    ButtonStyle withoutOver = nineSlices(50, 50);
    withoutOver.nineSlice->fill({"corner"});
    // The middle is looked up first.
    ButtonStyle twoMissing = nineSlices(50, 50);
    (*twoMissing.nineSlice)[0] = {"topLeft"};
    (*twoMissing.nineSlice)[4] = {"middle"};
    // Each row pairs a style with the message it must fail with. The checks go in order: the size,
    // the sheet and frame names, then the frames in the sheet, where a name that was not given is
    // reported as nil.
    for (const auto& [style, text] : std::vector<std::pair<ButtonStyle, std::string>>{
             {nineSlices({}, {}), ": width expected, got nil"},
             {nineSlices(50, {}), ": height expected, got nil"},
             {withoutSheet, ": 9 piece frame or default/over frame definition expected, got nil"},
             {{.defaultImage = 1}, ": sheet definition expected, got nil"},
             {{.overImage = 1}, ": defaultFrame definition expected, got nil"},
             {{.overFile = "Icon.png"}, ": defaultFile definition expected, got nil"},
             {{.sheet = sheet(), .defaultImage = "up"}, "Cant find button image frame\nnil"},
             {{.sheet = sheet(), .defaultImage = "up", .overImage = "x"}, "Cant find button image frame\nx"},
             {withoutOver, "Cant find button image frame\nnil"},
             {twoMissing, "Cant find button image frame\nmiddle"}}) {
        // Goes through QBStyle, which throws. Made directly, slices with released frames alone
        // give an empty button instead.
        EXPECT_THAT([&style = style] { QBStyle::newButton({.style = style}); }, failsWith(text));
    }
}

TEST_F(PushButtonTest, AThemeSuppliesWhatTheStyleLeavesOut) {
    provide<ButtonTheme>(ButtonTheme{.defaults = nineSlices(100, 50), .isSeven = true});
    // The style's own height of 40 wins over the theme's 50, while the width of 100 comes from the
    // theme.
    const auto button = newButton({.height = 40}, "a");
    EXPECT_THAT(button, covers(0, 0, 100, 40));
    touchDown(inside);
    advance(100ms);
    // The dimmed label comes from isSeven in the theme, read after 100 ms to give the change time.
    EXPECT_EQ(button->label()->alpha, 0.5);
}

TEST_F(PushButtonTest, TheCallersLabelBoxWinsInAButtonAndTheStylesInAStateButton) {
    ButtonStyle style = buttonStyle();
    style.labelWidth = 80;
    const ButtonParams params{.style = style, .labelWidth = 60};
    // The same parameters give two results: 60 from the caller here, 80 from the style in the
    // state button below.
    EXPECT_EQ(QBStyle::newButton(params)->label()->width(), 60);
    EXPECT_EQ(QBStyle::newStateButton({.states = {params}})->currentStateButton()->label()->width(), 80);
}

TEST_F(PushButtonTest, OnlyTheCurrentStateOfAStateButtonShowsAndHears) {
    const auto state = [&](StateId key, const std::string& word) {
        return ButtonParams{.state = key, .style = buttonStyle(), .onRelease = note(word)};
    };
    const auto button =
        QBStyle::newStateButton({.states = {state(true, "on"), state(false, "off"), state("locked", "locked")},
                                 .initialState = false,
                                 .x = 50,
                                 .y = 20});
    EXPECT_THAT(button, covers(0, 0, 100, 40));
    // Starts in state 2 of 3. An unknown key changes nothing, two steps forward pass "locked" and
    // wrap round to the first, and one step back wraps to the last. Whole numbers count as
    // positions, so 4 is out of range and ignored while 1 is the first state. Without listeners
    // the seventh tap is silent.
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { button->setState("unknown"); }, [&] { button->goToNextState(); }, [&] { button->goToNextState(); },
             [&] { button->goToPreviousState(); }, [&] { button->setState(4); }, [&] { button->setState(1); },
             [&] { button->removeTouchListeners(); }}) {
        change();
        tap(inside);
    }
    EXPECT_THAT(log, ElementsAre("off", "locked", "on", "locked", "locked", "on"));
    EXPECT_EQ(button->currentState(), StateId(true));
    EXPECT_EQ(button->getButtonForState("locked"), button->buttons()[2]);
}

TEST_F(PushButtonTest, AStateButtonKeepsItsKeysAndEachOfItsButtonsKnowsItAndItsKey) {
    const auto state = [](std::optional<StateId> key) {
        return ButtonParams{.state = std::move(key), .style = buttonStyle()};
    };
    const auto button =
        QBStyle::newStateButton({.states = {state("on"), state({}), state("on"), state(false)}, .initialState = "on"});
    EXPECT_EQ(button->initialState(), StateId("on"));
    // Two states share the key "on" and the later one holds it, so the start is position 3.
    // Positions count from one, while the buttons vector counts from zero.
    EXPECT_EQ(button->currentStateIndex(), 3);
    EXPECT_EQ(button->states(), (std::map<StateId, int>{{"on", 3}, {false, 4}}));
    for (const auto& each : button->buttons()) EXPECT_EQ(each->stateButton(), button.get());
    EXPECT_EQ(button->buttons()[0]->state(), StateId("on"));
    // A state without a key still has its button but no entry in the map of states.
    EXPECT_EQ(button->buttons()[1]->state(), std::nullopt);
    EXPECT_EQ(QBStyle::newButton({.style = buttonStyle()})->stateButton(), nullptr);
}

TEST_F(PushButtonTest, ATabShowsItsPageUnlessThatIsRefusedOrShownAlready) {
    const TabDescription tab{.defaultStyle = buttonStyle(), .selectedStyle = buttonStyle()};
    // Logs each page that is asked for and refuses the second. Page 3 is 30 wide, so its width
    // tells which page is shown.
    const auto newPage = [this](int index) {
        log.push_back(std::to_string(index));
        return index == 2 ? nullptr : newRect(outside, {10.0 * index, 10});
    };
    const auto view = newTabView({.buttons = {tab, tab, tab},
                                  .buttonOffset = {5, 0},
                                  .contentViewParams = {.y = 50},
                                  .contentCallback = newPage,
                                  .callbacks = {note("insert"), note("remove")}});
    const auto& tabs = view->buttons();
    // Holding the first page keeps it alive, so that it can still be asked whether it was removed.
    const auto first = view->getContent();
    EXPECT_THAT(tabs, ElementsAre(covers(0, 0, 100, 40), covers(105, 0, 205, 40), covers(210, 0, 310, 40)));
    // The first tab is the last child and so lies on top of the others.
    EXPECT_EQ(view->buttonView().childAt(3), tabs[0]);

    for (const std::size_t slot : {0, 1, 2, 2}) tap(*tabs[slot]);
    // The first two entries come from building the view. Tapping tab 1 asks for nothing, as its
    // page is up; page 2 is refused and nothing is removed; page 3 replaces page 1, and its second
    // tap is again without effect.
    EXPECT_THAT(log, ElementsAre("1", "insert", "2", "3", "remove", "insert"));
    EXPECT_TRUE(first->isRemoved());
    // The page was made at (200, 200) but is moved so that its corner lies at the view's (0, 50).
    EXPECT_THAT(view->getContent(), covers(0, 50, 30, 60));
    EXPECT_EQ(tabs[0]->currentState(), StateId(false));
    EXPECT_EQ(tabs[2]->currentState(), StateId(true));
}

}  // namespace
}  // namespace qb
