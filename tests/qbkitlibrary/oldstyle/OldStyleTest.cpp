/*
 * Builds objects with the old style factory and checks them by what can be seen: bounds, colours,
 * text and the reaction to touches. The fixture fills a style sheet with an entry for the sections
 * the tests use and makes it the factory's default, while the current factory keeps the game's own
 * sheet. Tests then override single values through the parameters or pass a style, a builder or a
 * whole sheet. Bounds are given as left, top, right and bottom on a screen of 320 by 480, so an
 * object centred on the origin has negative first values.
 */
#include "qbkitlibrary/old/style/QBStyleV1.hpp"
#include "qbkitlibrary/ui/UiTest.hpp"
#include "support/engine/Pixels.hpp"

namespace qb::old {
namespace {

// The old factory has a sheet whose keys the game's lacks, so a look-up in the wrong sheet fails.
class OldStyleTest : public UiTest {
protected:
    // The frames' sizes carry through the expected bounds below: "up" measures 100 by 40 and
    // "tile" 30 by 20. Changing an inset or offset here changes the numbers in the tests that use
    // it.
    void SetUp() override {
        UiTest::SetUp();
        own.text[1] = {.size = 20, .color = kRed};
        own.text["shade"] = {.size = 20, .color = kBlue};
        own.text["shaded"] = {.size = 20, .color = kRed, .shadowStyle = "shade", .shadowOffset = {{2, 2}}};
        own.gradient[1] = {kRed, kBlue};
        own.background["plain"] = {.color = kBlue};
        own.parallax[1] = {.velocity = 3};
        own.border[1] = {.topBorder = BorderPiece{.image = frame("tile"), .fit = Tiling{}, .insetLeft = 10}};
        own.box[1] = {.background = "plain", .inset = {10, 20, 30, 0}, .border = 1};
        own.header[1] = {.image = frame("up"), .text = "shaded", .xOffset = 40};
        own.holder[1] = {
            .image = frame("up"), .shadowText = "shade", .xOffset = -20, .referencePoint = ReferencePoint::centerRight};
        own.levelBar[1] = {.text = "shaded", .background = frame("up"), .fill = frame("down")};
        own.pageMarker[1] = {frame("corner"), frame("tile")};
        own.tableView[1] = {.orientation = Axis::vertical, .yOffset = 5};
        own.buttons[1] = buttonStyle();
        own.scrollView[1] = {.backgroundColor = kBlue};
        own.cell[1] = std::make_shared<CellStyle>();
        factory().configureDefaultStyleSheet(own);
    }

    static QBStyleV1& factory() { return require<QBStyleV1>(); }
    // Forwarding keeps the kind of argument: StyleSheet& is tried as a named object and plain
    // StyleSheet as a temporary. The requires expression turns a call that would not compile into
    // false, so refusals can be asserted.
    template <class Sheet>
    static constexpr bool canBeDefault = requires(QBStyleV1 style, Sheet sheet) {
        style.configureDefaultStyleSheet(std::forward<Sheet>(sheet));
    };
    widget::ButtonCallback noting(const std::string& word) {
        // The word is captured by value because the callback is called long after this function
        // has returned.
        return [this, word](const auto&) {
            log.push_back(word);
            return true;
        };
    }
    // std::get throws if the text is held in another form, so a test that expects a plain text
    // object fails here.
    static Ref<Text> piece(const AnyText& text) { return std::get<Ref<Text>>(text); }

    // The factory's default, which is this sheet itself.
    StyleSheet own;
};

TEST_F(OldStyleTest, OnlyASheetThatOutlivesTheCallCanBeTheDefault) {
    static_assert(canBeDefault<StyleSheet&> && canBeDefault<const StyleSheet&> && canBeDefault<const char*>);
    // The const temporary needs its own check, since a const reference parameter would accept it
    // even where a plain temporary is refused.
    static_assert(!canBeDefault<StyleSheet> && !canBeDefault<const StyleSheet>);
}

TEST_F(OldStyleTest, TheDefaultSheetIsTheGamesUntilOneIsConfiguredAndIsNotTheCurrentFactorys) {
    // Size 20 comes from the fixture's sheet and 10 from the game's, so the number tells which
    // sheet was used. A sheet passed with the call goes before the default.
    EXPECT_EQ(piece(factory().newText()->main())->fontSize(), 20);
    EXPECT_EQ(piece(QBStyle::newText()->main())->fontSize(), 10);
    EXPECT_EQ(piece(factory().newText({.styleSheet = styles()})->main())->fontSize(), 10);
    EXPECT_EQ(factory().newParallax()->velocity, 3);
    EXPECT_EQ(factory().getCellStyle(1), factory().defaultStyleSheet()->cell.at(1));

    // The current factory now has the fixture's sheet, yet a fresh old factory still falls back on
    // the game's. The two messages below prove it, as that sheet has neither a box section nor the
    // "shade" text.
    QBStyle::configureDefaultStyleSheet(*factory().defaultStyleSheet());
    const QBStyleV1 fresh;
    EXPECT_EQ(fresh.defaultStyleSheet(), &styles());
    EXPECT_THAT([&] { fresh.newBox(); }, failsWith(R"(has the value nil in the field "box", expected a table)"));
    EXPECT_THAT([&] { fresh.newAlignedText({.style = "shade"}); },
                failsWith(R"(newAlignedText - Style ID "shade" gave rise to non-table style nil)"));
}

TEST_F(OldStyleTest, ASheetWithoutTheSectionFailsWhateverFormTheStyleTakes) {
    const StyleSheet textOnly{.text = {{1, {.size = 12}}}};
    const StyleRef<GradientStyle> table = GradientStyle{kRed, kBlue};
    const StyleRef<GradientStyle> builder = [] { return GradientStyle{kRed, kBlue}; };
    // Neither a ready style nor a builder needs anything from the sheet, but the section is looked
    // up first and its absence fails all the same.
    for (const auto& style : {table, builder}) {
        EXPECT_THAT([&] { factory().newGradient({.style = style, .styleSheet = textOnly}); },
                    failsWith(fmt::format(R"(style sheet table: {} has no field "gradient")",
                                          static_cast<const void*>(&textOnly))));
    }
    // The same lack is worded differently when the sheet is the default rather than one passed
    // with the call.
    factory().configureDefaultStyleSheet(textOnly);
    EXPECT_THAT([&] { factory().newGradient({.style = table}); },
                failsWith(R"(has the value nil in the field "gradient", expected a table)"));
}

TEST_F(OldStyleTest, AShadowComesFromTheSameSheetAndDropsTheAlignment) {
    // The style names its shadow's style, "shade", which exists only in this sheet; its blue shows
    // that the look-up stayed there. Once there is a shadow, the right alignment asked for gives
    // way to left.
    const auto shaded = factory().newText({.style = "shaded", .width = 100, .align = TextAlign::right});
    EXPECT_EQ(piece(shaded->textShadows().at(0))->fillColor(), kBlue);
    EXPECT_EQ(piece(shaded->main())->align(), TextAlign::left);
    EXPECT_EQ(factory().newMultilineText({.shadowStyle = "shade"})->textShadows().size(), 1);
    EXPECT_EQ(factory().newUpdatableText({.style = "shaded", .value = 7})->text(), "7");
    // An aligned text goes the other way and drops the shadow its style asks for, without a
    // warning.
    EXPECT_THAT(factory().newAlignedText({.style = "shaded"})->textShadows(), IsEmpty());
    EXPECT_FALSE(printed("WARNING : QBStyle"));

    // The shadow style given in the call replaces the one from the style. As it is unknown, the
    // text is made without a shadow and with only a warning, and the alignment is kept.
    const auto bare = factory().newText({.style = "shaded", .align = TextAlign::right, .shadowStyle = "none"});
    EXPECT_THAT(bare->textShadows(), IsEmpty());
    EXPECT_EQ(piece(bare->main())->align(), TextAlign::right);
    EXPECT_TRUE(printed(R"(newText (shadow) - Style Id "none" gave rise to non-table style nil)"));
}

TEST_F(OldStyleTest, AnIncompleteReferenceGivesNothingButAMissingPictureFails) {
    // The height is missing, and a colour doesn't make up for it. Like a builder that returns
    // nothing, this yields a null reference that callers have to check for.
    EXPECT_FALSE(factory().newImage({.name = "Icon.png", .width = 10, .color = kRed}));
    EXPECT_FALSE(factory().newImage({.builder = [] { return Ref<DisplayObject>(); }}));
    EXPECT_FALSE(factory().newBackgroundImage({}));
    EXPECT_FALSE(factory().newBackground({.style = "plain"}));
    EXPECT_THAT(factory().newImage({.name = "Icon.png", .width = 10, .height = 20}), covers(-5, -10, 5, 10));
    EXPECT_THAT([] { factory().newImage(frame("none")); }, failsWith("newImage - cant find image none"));
}

TEST_F(OldStyleTest, RectanglesStartAtTheOriginAndTilesAreCentredOnIt) {
    // Without a size the gradient fills the whole screen from its top left corner.
    EXPECT_THAT(factory().newGradient(), covers(0, 0, 320, 480));
    EXPECT_THAT(factory().newBackground({.style = "plain", .width = 50, .height = 20}), covers(0, 0, 50, 20));
    const BackgroundStyle tiled{.image = frame("tile"), .tiled = Tiling{}, .color = kRed};
    // The height isn't given, so it comes from one row of tiles, 20. The 100 by 20 area is then
    // centred, unlike the plain background above.
    EXPECT_THAT(factory().newBackground({.style = tiled, .width = 100}), covers(-50, -10, 50, 10));
    // Four tiles of 30 make a width of 120, hence -60 to 60.
    EXPECT_THAT(factory().newTiledImage({.image = frame("tile"), .tiling = {.horizontalTiles = 4}}),
                covers(-60, -10, 60, 10));
}

TEST_F(OldStyleTest, BoxesAndBordersAreCentredOnTheirPosition) {
    const auto box = factory().newBox({.x = 0, .y = 0, .width = 200, .height = 100});
    // The box spans -100 to 100 by -50 to 50, and the insets 10, 20, 30 and 0 shrink it from the
    // left, top, right and bottom, giving -90, -30, 70 and 50. The top border below starts 10
    // further in on the left and is one tile, 20, high.
    EXPECT_THAT(box->background(), covers(-90, -30, 70, 50));
    EXPECT_THAT(child(*box->border(), 2), covers(-90, -50, 100, -30));

    // The corner sticks out 10 to the left, which makes the border 110 wide. The whole is centred
    // again, so both sides end at 55 instead of 60 and 50.
    const BorderStyle stickingOut{.topLeftCorner = BorderPiece{.image = frame("corner"), .insetLeft = -10}};
    EXPECT_THAT(factory().newBorder({.style = stickingOut, .x = 0, .y = 0, .width = 100, .height = 50}),
                covers(-55, -25, 55, 25));
}

TEST_F(OldStyleTest, PlatesAndMarkersStayPutWhenTheirContentOutgrowsThem) {
    const auto header = factory().newHeader({.style = 1, .label = "i"});
    // The plate must keep the bounds of its 100 by 40 frame around x 160. If the object were
    // centred again after the change, the longer title would shift it.
    header->setText("A much longer title");
    EXPECT_THAT(header->background(), covers(110, -20, 210, 20));
    // The header has no default style: leaving it out fails even though the sheet has an entry 1.
    EXPECT_THAT([] { factory().newHeader({}); }, failsWith("Cant find header background image"));

    const auto holder = factory().newHolder({.label = "1000000", .x = 0, .y = 0});
    holder->setValue("1000000000");
    EXPECT_THAT(holder->background(), covers(-50, -20, 50, 20));
    // The label is held by its right edge at the style's offset of -20, so longer values grow to
    // the left and away from that edge.
    EXPECT_NEAR(holder->label()->contentBounds().xMax, -20, 1e-6);
    EXPECT_EQ(holder->label()->textShadows().size(), 1);

    const auto marker = factory().newPageMarker({.pageNumber = 3});
    // Taken before the index changes, to measure from. Markers are numbered from 1 in setIndex but
    // from 0 in this list, so going to 3 is two steps of 10 from the first dot.
    const Point firstDot = marker->markers()[0]->localToContent();
    marker->setIndex(3);
    EXPECT_EQ(marker->currentMarker()->localToContent(), (firstDot + Point{20, 0}));
}

TEST_F(OldStyleTest, ALevelBarIsCentredWithoutItsLabelAndFillsAtItsFirstFrame) {
    const auto bar = factory().newLevelBar({.initialLevel = 7, .initialPercent = 30, .x = 0, .maxX = 100});
    EXPECT_EQ(bar->levelTextLabel()->text(), "LEVEL 07");
    EXPECT_NEAR(child(*bar, 2)->localToContent().x, 3.5, 1);
    // The fill starts empty and is still busy, and reaches its level only with the frames that
    // follow: 30 percent of maxX 100 is 30.
    EXPECT_EQ(bar->fill()->x, 0);
    EXPECT_TRUE(bar->isBusy());
    tick(2);
    EXPECT_EQ(bar->fill()->x, 30);

    bar->setPercentComplete(80);
    // The fill is on its way from 30 to 80, and 55 is the midpoint. Stopping leaves it there
    // instead of jumping to the end.
    advance(300ms);
    bar->stop();
    EXPECT_NEAR(bar->fill()->x, 55, 2);
    // Levelling up ends with the new label and an empty bar.
    bar->levelUp(8);
    advance(1s);
    EXPECT_EQ(bar->levelTextLabel()->text(), "LEVEL 08");
    EXPECT_EQ(bar->fill()->x, 0);
}

TEST_F(OldStyleTest, AButtonTakesItsSizeFromItsFrameOrItsColoursFromItsShape) {
    ButtonStyle framed = buttonStyle();
    // The frame's own width of 100 wins over this one.
    framed.width = 10;
    const auto look = factory().getButtonParamsForStyle(framed).look;
    EXPECT_EQ(look.width, 100);
    EXPECT_EQ(look.defaultIndex, 2);
    EXPECT_EQ(look.overIndex, 3);
    // Without a pressed frame the button presses with its released one.
    ButtonStyle releasedOnly = buttonStyle();
    releasedOnly.overImage.reset();
    EXPECT_EQ(factory().getButtonParamsForStyle(releasedOnly).look.overIndex, std::nullopt);
    const auto plain = factory().newButton({.style = releasedOnly});
    EXPECT_EQ(dynamic_cast<const Image&>(plain->overLook()).frameIndex(), 2);
    // Removed so that the colours and touches at the screen's centre belong to the next button
    // alone.
    plain->removeSelf();

    // The first colour is for the released state and the second for the pressed one, as the touch
    // below shows.
    factory().newButton({.style = ButtonStyle{.shape = ButtonShape{.fillColor = {{kRed, kBlue}}}}});
    EXPECT_THAT(colorAt({160, 240}), isColor(kRed));
    touchDown({160, 240});
    EXPECT_THAT(colorAt({160, 240}), isColor(kBlue));
}

TEST_F(OldStyleTest, AButtonReportsAReleaseOutsideAndAnchorsItsLabelAtTheOffset) {
    const auto button = factory().newButton({.onRelease = noting("in"), .onReleaseOutside = noting("out")});
    EXPECT_THAT(button, covers(110, 220, 210, 260));
    tap(*button);
    // The press starts on the button and ends at y 400, well below its lower edge at 260, so only
    // the outside callback runs.
    drag({160, 240}, {160, 400});
    EXPECT_THAT(log, ElementsAre("in", "out"));

    ButtonStyle style = buttonStyle();
    // The anchor lies 30 left of the centre, at 130. With topRight as reference point the label's
    // upper right corner sits there; with left alignment and no reference point the label begins
    // there instead.
    style.labelXOffset = -30;
    const auto corner =
        factory().newButton({.style = style, .label = "Go", .labelReferencePoint = ReferencePoint::topRight});
    EXPECT_EQ(corner->label().contentBounds().at({1, 0}), (Point{130, 240}));
    style.labelAlign = TextAlign::left;
    EXPECT_EQ(factory().newButton({.style = style, .label = "Go"})->label().contentBounds().xMin, 130);
}

TEST_F(OldStyleTest, OnlyTheCurrentStateOfAStateButtonTakesTouches) {
    std::vector<ButtonParamsV1> states;
    for (const std::string name : {"a", "b", "c"}) {
        states.push_back({.state = name, .onRelease = noting(name), .onReleaseOutside = noting("out")});
    }
    // From "b" the two rounds log "b" and "c" and wrap round to "a". The unknown state changes
    // nothing, so "a" is logged next, and stepping back from the first wraps to "c". The drag logs
    // nothing, as the states' outside callbacks aren't called, and neither does a tap after the
    // listeners are removed.
    const auto button = factory().newStateButton({.states = states, .initialState = "b", .x = 100, .y = 100});
    EXPECT_THAT(button, covers(50, 80, 150, 120));
    EXPECT_EQ(button->currentStateIndex(), 2);
    EXPECT_EQ(button->currentState(), StateId(std::string("b")));
    for (int press = 0; press < 2; ++press) {
        tap(*button);
        button->goToNextState();
    }
    button->setState("none");
    tap(*button);
    button->goToPreviousState();
    tap(*button);
    drag({100, 100}, {100, 300});
    button->removeTouchListeners();
    tap(*button);
    EXPECT_THAT(log, ElementsAre("b", "c", "a", "c"));

    // With no states every step does nothing: the index stays 0, which is no valid state since
    // they count from 1.
    const auto empty = factory().newStateButton();
    empty->goToNextState();
    EXPECT_FALSE(empty->currentStateButton());
    EXPECT_EQ(empty->currentStateIndex(), 0);
    EXPECT_EQ(empty->currentState(), std::nullopt);
}

TEST_F(OldStyleTest, AScrollViewLooksAsItsStyleSaysAndTakesTheCallersOtherOptions) {
    // The style's blue wins over the caller's red and over hiding the background, while top and
    // the scroll height are taken from the call. The view starts at y 100, so 110 is blue and 90
    // is not.
    const auto view = factory().newScrollView(
        {.top = 100,
         .options = {.scrollHeight = 2000, .bgColor = kRed, .hideBackground = true, .maskFile = "none.png"}});
    EXPECT_THAT(colorAt({160, 110}), isColor(kBlue));
    EXPECT_THAT(colorAt({160, 90}), testing::Not(isColor(kBlue)));
    drag({160, 400}, {160, 200});
    // Time for the movement to settle before the position is read.
    advance(5s);
    EXPECT_LT(view->getContentPosition().y, -150);
}

TEST_F(OldStyleTest, ATableViewRunsAsItsStyleSays) {
    const auto newItem = [](int) { return QBStyleV1::newImage(frame("up")); };
    const auto list = factory().newTableView({.x = 100, .numItems = 3, .itemCallback = newItem});
    // The item is centred on x 100 and on y 285, which is the screen's middle, 240, plus an item's
    // height of 40 and the style's yOffset of 5.
    EXPECT_THAT(list->getItems().at(1), covers(50, 265, 150, 305));
    EXPECT_THAT([] { factory().newTableView({}); }, failsWith("missing input arguments"));
}

}  // namespace
}  // namespace qb::old
