/*
 * Drives the older buttons, toggles, labels, paragraphs and scaled images, then animated labels,
 * skeletons and colour transitions, through simulated touches and a clock that moves when a test
 * advances it. Callbacks write words into the fixture's log, and a test compares that log whole
 * and in order, so a call too many fails as surely as a missing one. Effects are also looked at
 * halfway, where a jump and a smooth change differ.
 */
#include "UiTest.hpp"
#include "engine/files/Files.hpp"
#include "qbkitlibrary/ui/effects/QBAnimatedLabel.hpp"
#include "qbkitlibrary/ui/effects/QBColorTransition.hpp"
#include "qbkitlibrary/ui/effects/QBSkeleton.hpp"
#include "qbkitlibrary/ui/legacy/QBUI.hpp"

namespace qb {
namespace {

class LegacyHelpersTest : public UiTest {
protected:
    // A new object for each call, since a button shows and hides its over face apart from its
    // default one and needs two of them.
    static Ref<DisplayObject> face() { return newRect({}, {100, 40}); }
};

TEST_F(LegacyHelpersTest, AButtonReportsFromItsCornerAndLetsTouchesThroughWhileInactive) {
    // Made before the button, so it lies beneath and hears a touch only if the button lets it
    // through.
    newRect({100, 100}, {100, 40})->addEventListener<TouchEvent>(*this, note("beneath"));
    const auto onEvent = [this](const LegacyButtonEvent& event) {
        log.push_back(fmt::format("{} {} {},{}", event.id, static_cast<int>(event.phase), event.x, event.y));
        return true;
    };
    const auto over = face();
    const auto button =
        QBUI::newButton({.id = "b", .defaultSrc = face(), .overSrc = over, .onEvent = onEvent, .x = 100, .y = 100});
    // The button is 100 by 40 about (100, 100), so its corner is at (50, 80) and (60, 85) is
    // reported as 10,5.
    tap({60, 85});
    touchDown({60, 85});
    EXPECT_TRUE(over->isVisible);
    touchMove({300, 300});
    EXPECT_FALSE(over->isVisible);
    // A release out here adds no entry: in the log the second press is followed at once by the
    // touch that falls through.
    touchUp({300, 300});
    button->isActive = false;
    touchDown({60, 85});
    EXPECT_THAT(log, ElementsAre("b 0 10,5", "b 1 10,5", "b 0 10,5", "beneath"));

    button->setSelected(true);
    EXPECT_TRUE(over->isVisible);
}

TEST_F(LegacyHelpersTest, AButtonHoldsItsTouchUntilItsReleaseHasBeenHeard) {
    LegacyButton* button = nullptr;
    const auto onRelease = [&](const TouchEvent& event) {
        // Asked from within the callback, because the button has given up its focus once the tap
        // is over.
        log.push_back(fmt::format("{} {}", button->isFocus(), stage().focusOf(event.id) == button));
        return true;
    };
    button = QBUI::newButton({.defaultSrc = face(), .overSrc = face(), .onRelease = onRelease}).get();
    tap({5, 5});
    EXPECT_THAT(log, ElementsAre("true true"));
    EXPECT_FALSE(button->isFocus());
}

TEST_F(LegacyHelpersTest, ButtonsAndLabelsTakeTheSystemsBoldFontByDefault) {
    const auto fontOf = [](const Ref<DisplayObject>& label) {
        // The cast to a reference and std::get both throw on a wrong child, so the test cannot
        // pass by reading something else.
        return std::get<Ref<Text>>(dynamic_cast<const Label&>(*label).main())->font();
    };
    EXPECT_EQ(fontOf(QBUI::newButton({.defaultSrc = face(), .overSrc = face(), .text = "a"})->text()), boldSystemFont);
    EXPECT_EQ(fontOf(QBUI::newLabel({.bounds = Bounds{}, .text = "A"})->childAt(1)), boldSystemFont);
    EXPECT_EQ(fontOf(QBUI::newLabel({.bounds = Bounds{}, .text = "A", .font = "magical"})->childAt(1)), "magical");
}

TEST_F(LegacyHelpersTest, AnEmbossedLabelIsReplacedWhole) {
    const auto button = QBUI::newButton({.defaultSrc = face(), .overSrc = face(), .text = "a", .emboss = true});
    button->setText("b");
    // Still three after the change: the old highlight, shadow and text have left the group instead
    // of lying under the new ones.
    EXPECT_EQ(child<Group>(*button, 3)->numChildren(), 3);
    for (const auto& each : {button->highlight(), button->shadow(), button->text()}) {
        const auto& label = dynamic_cast<Label&>(*each);
        log.push_back(fmt::format("{} {} {:.0f}", label.text(), label.x, std::min(label.fillColor().a, 1.0) * 255));
    }
    EXPECT_THAT(log, ElementsAre("b 1.5 20", "b -1 128", "b 0 255"));
}

TEST_F(LegacyHelpersTest, AToggleShowsTheNextPairAtEachRelease) {
    QBStateButton::newToggle({{face(), face()}, {face(), face()}, {note("press 1")}, {note("1"), note("2")}, 2});
    // The toggle starts at pair 2, so the taps release 2, 1 and 2. Just pair 1 has a press
    // listener, which is why one press is logged.
    for (int count = 0; count < 3; ++count) tap({5, 5});
    EXPECT_THAT(log, ElementsAre("2", "press 1", "1", "2"));
    EXPECT_THROW(QBStateButton::newToggle({{face()}, {face()}}), Error);
}

TEST_F(LegacyHelpersTest, ALabelInAnEmptyBoxIsCentredOnItsOriginOverItsShadow) {
    const auto label = QBUI::newLabel(
        {.bounds = Bounds{}, .text = "A", .textColor = {1, 1, 1, 1}, .shadow = true, .shadowOffSetY = -1});
    // Recolours the text, child 2, while the shadow, child 1, keeps its faint black.
    label->setFillColor(kRed);
    EXPECT_EQ(label->childAt(1)->position(), (Point{0, -1}));
    EXPECT_EQ(child<Label>(*label, 1)->fillColor(), Color::bytes(0, 0, 0, 20));
    EXPECT_EQ(label->childAt(2)->position(), Point{});
    EXPECT_EQ(child<Label>(*label, 2)->fillColor(), kRed);
}

TEST_F(LegacyHelpersTest, AParagraphBreaksByCountingBytes) {
    const auto linesOf = [](std::string_view text) {
        std::string lines;
        for (const auto& line : QBUI::newParagraph(text, 8, {.size = 10})->children()) {
            lines += fmt::format("{}:{}|", line->y, dynamic_cast<Label&>(*line).text());
        }
        return lines;
    };
    EXPECT_EQ(linesOf("one two three"), "10:one two |20:three |");
    // Ten bytes exceed the limit of eight, so the first line is closed while still empty and the
    // word lands on the second, at 20.
    EXPECT_EQ(linesOf("overlength"), "10:|20:overlength |");
    // Blanks at the start of a line go, also after a line break, while the double blank inside
    // stays.
    EXPECT_EQ(linesOf(" a  b \n c"), "10:a  b |20:c |");
}

TEST_F(LegacyHelpersTest, TheSizeSuffixGoesBeforeTheLastDotAlone) {
    writeResource("sky.v2_960x540.png", files().read("Icon.png", Directory::resources).bytes);
    restartOn("Android");
    const auto image = QBUI::newImageAllRect(stage(), "sky.v2.png", 10, 10);
    ASSERT_TRUE(image);
    // 16/27 equals 320/540, the stage's width over the shorter side named in the suffix.
    EXPECT_DOUBLE_EQ(image->xScale, 16.0 / 27);
    EXPECT_EQ(image->position(), (Point{160, 240}));
}

using SmallEffectsTest = UiTest;

TEST_F(SmallEffectsTest, AnAnimatedLabelFloatsAwayAndCallsBackOnceHoweverItEnds) {
    const auto label = make<QBAnimatedLabel>(AnimatedLabelParams{.label = "+1", .shadowStyle = 1, .y = 200});
    label->play(note("replaced"));
    // Playing again replaces the running play, whose callback is dropped.
    label->play(note("ended"));
    advance(600ms);
    EXPECT_EQ(std::tuple(label->y, label->xScale, label->alpha), std::tuple(180, 1.2, 0));
    label->play(note("stopped"));
    label->stop();
    // The first stop has already called back, so this one finds nothing to end. The label rests at
    // 180 again: two plays do not add up to 160.
    label->stop();
    advance(600ms);
    EXPECT_EQ(label->y, 180);
    EXPECT_THAT(log, ElementsAre("ended", "stopped"));
}

TEST_F(SmallEffectsTest, AnAnimatedLabelAndItsShadowGrowAboutTheirCommonCentre) {
    const auto label = make<QBAnimatedLabel>(
        AnimatedLabelParams{.label = "+1", .shadowStyle = 1, .shadowOffset = {-10, 10}, .x = 100, .y = 200});
    const Size size = label->contentBounds().size();
    EXPECT_EQ(label->contentBounds().center(), (Point{100, 200}));
    label->play();
    advance(600ms);
    // The shadow lies 10 to the left and 10 below, so growing about the text alone would push the
    // joint centre sideways. Just the 20 units of floating may show.
    EXPECT_EQ(label->contentBounds().center(), (Point{100, 180}));
    EXPECT_NEAR(label->contentBounds().width(), size.width * 1.2, 1e-9);
}

TEST_F(SmallEffectsTest, ASkeletonBlendsBetweenTheAnimationsThatHaveAMixAndJumpsBetweenOthers) {
    const auto arm = newRect({}, {10, 10});
    // The copy of x is needed because the parameter is gone when armAt returns; arm lives as long
    // as the test.
    const auto armAt = [&](double x) { return SkeletonData::Animation{1s, [&arm, x](Group&, double) { arm->x = x; }}; };
    const auto skeleton =
        make<QBSkeleton>(SkeletonConfig{.data = {.build = [&](Group& figure) { figure.emplace<Group>()->insert(arm); },
                                                 .animations = {{"rest", armAt(20)}, {"wave", armAt(120)}}},
                                        .mixes = {{{"rest", "wave"}, 200ms}}});
    skeleton->gameObject_start();
    skeleton->setAnimationByName("rest", true);
    skeleton->setAnimationByName("wave", true);
    EXPECT_EQ(arm->x, 20);
    advance(100ms);
    // Halfway through the 200 ms mix: 20 + (120 - 20) / 2 = 70.
    EXPECT_NEAR(arm->x, 70, 1e-6);
    advance(100ms);
    EXPECT_EQ(arm->x, 120);
    skeleton->setAnimationByName("rest", true);
    // The mix is given for rest to wave alone, so the way back jumps without any time passing.
    EXPECT_EQ(arm->x, 20);
}

TEST_F(SmallEffectsTest, AColourTransitionTouchesTheAlphaOnlyWhenItsStartHasOne) {
    const auto kept = newRect({}, {1, 1});
    const auto given = newRect({}, {1, 1});
    kept->setFillColor(Color::gray(1, 0.25));
    const auto& colors = require<QBColorTransition>();
    // This start names no alpha, so the 0.5 of the end is ignored and the rectangle keeps its own
    // 0.25.
    colors.colorTransition(*kept, {{1, 0, 0}, {0, 0, 1, 0.5}});
    colors.colorTransition(*given, {{1, 0, 0, 0.75}, {0, 0, 1}});
    // A group has no fill to change, yet its callback must still come.
    colors.colorTransition(*newGroup(), {.onComplete = note("done")});
    advance(500ms);
    EXPECT_NEAR(kept->fillColor().b, 0.5, 0.02);
    advance(600ms);
    EXPECT_EQ(kept->fillColor(), kBlue.withAlpha(0.25));
    EXPECT_EQ(given->fillColor(), kBlue.withAlpha(0.75));
    EXPECT_THAT(log, ElementsAre("done"));

    ColorFeatures features(*kept);
    // Unlike the transition above, this brings the alpha of the new colour along, 1 in place of
    // 0.25.
    features.setColor(kRed);
    features.setChannel(&Color::b, 1);
    EXPECT_EQ(kept->fillColor(), (Color{1, 0, 1, 1}));
}

}  // namespace
}  // namespace qb
