/*
 * Checks the QBStyle factories by building objects from styles and measuring the outcome: bounds,
 * colours, children and error messages. A style reaches a factory as a key, as a table or as a
 * builder, and keys are resolved against a named sheet or the default one, so the first tests
 * settle lookup and failure before the later ones rely on them. Tests register their styles in the
 * fixture's sheet or pass them directly. Many expected numbers rest on the sizes of the test
 * frames: "tile" is 30 by 20, "up" 100 by 40 and "corner" 16 by 16.
 */
#include <utility>

#include "UiTest.hpp"
#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"

namespace qb {
namespace {

using namespace QBStyle;
using StyleFactoriesTest = UiTest;

// Works only for a text that holds the engine's own Text; for another alternative std::get throws
// and the test fails.
Text& engineText(const AnyText& text) { return *std::get<Ref<Text>>(text); }

TEST_F(StyleFactoriesTest, AStyleIsAKeyATableOrABuilderThatRunsEachTime) {
    styles().text["red"] = {.color = kRed};
    double size = 10;
    // The builder changes what it captures, so the sizes 11 and 12 prove that it runs exactly once
    // for each text made, with no result kept between calls.
    const StyleRef<TextStyle> growing = [&] { return TextStyle{.size = ++size}; };

    EXPECT_EQ(QBStyle::newText({.style = "red"})->fillColor(), kRed);
    EXPECT_EQ(QBStyle::newText({.style = TextStyle{.color = kBlue}})->fillColor(), kBlue);
    EXPECT_EQ(engineText(QBStyle::newText({.style = growing})->main()).fontSize(), 11);
    EXPECT_EQ(engineText(QBStyle::newText({.style = growing})->main()).fontSize(), 12);
}

TEST_F(StyleFactoriesTest, AKeyIsLookedUpInTheNamedSheetAndANestedKeyInTheDefaultOne) {
    styles().text["title"] = {.color = kRed};
    auto other = std::make_shared<StyleSheet>();
    other->text["title"] = {.color = kBlue};
    other->header[1] = {.image = frame("up"), .text = "title"};
    require<QBRequire>().define("Other", [other](const std::string&) { return other; });

    EXPECT_EQ(newMultilineText({.style = "title", .styleSheet = *other})->fillColor(), kBlue);
    // The header's own key 1 is found in "Other", but the text key "title" inside that style is
    // looked up in the default sheet, hence red. Once "Other" is the default, the same header
    // gives blue.
    EXPECT_EQ(newHeader({.style = 1, .styleSheet = "Other"})->label()->fillColor(), kRed);
    configureDefaultStyleSheet("Other");
    EXPECT_EQ(newHeader({.style = 1})->label()->fillColor(), kBlue);
}

TEST_F(StyleFactoriesTest, ANamedSheetWithoutTheSectionFailsWhateverTheStyle) {
    const StyleSheet empty;
    require<QBRequire>().define("Bare", [](const std::string&) { return std::make_shared<StyleSheet>(); });
    // A sheet passed directly is named by its address, so the message can match only if the
    // factory refers to this very object and not to a copy.
    const std::string inTable = fmt::format("style sheet table: {} has no field ", static_cast<const void*>(&empty));
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { newBox({.styleSheet = empty}); }, inTable + "\"box\""},
        {[&] { QBStyle::newText({.style = TextStyle{}, .styleSheet = empty}); }, inTable + "\"text\""},
        {[] { newBorder({.style = [] { return BorderStyle{}; }, .styleSheet = "Bare"}); },
         R"(style sheet loaded from module "Bare" has no field "border")"},
        {[] { newHeader({.styleSheet = "Bare"}); }, R"(style sheet loaded from module "Bare" has no field "header")"},
    };
    for (const auto& [build, message] : cases) {
        EXPECT_THAT(build, failsWith("ERROR : QBStyle : getStyleSheet - " + message));
    }
}

// Whether such a sheet can be made the default, through the factories' function and through their module.
template <class Sheet>
concept DefaultByFunction = requires(Sheet&& sheet) {
    QBStyle::configureDefaultStyleSheet(std::forward<Sheet>(sheet));
};
template <class Sheet>
concept DefaultByModule = requires(Sheet&& sheet, DefaultStyleSheet& defaults) {
    defaults.configure(std::forward<Sheet>(sheet));
};
template <class Sheet>
constexpr std::pair<bool, bool> canBeDefault{DefaultByFunction<Sheet>, DefaultByModule<Sheet>};

// The default is kept by address, as the next test shows, so a temporary sheet would leave it
// dangling. Both ways of setting it must refuse one at compile time, const or not, while named
// sheets and module names are accepted.
TEST_F(StyleFactoriesTest, OnlyASheetThatOutlivesTheCallCanBeTheDefault) {
    constexpr std::pair both{true, true};
    static_assert(canBeDefault<StyleSheet&> == both && canBeDefault<const StyleSheet&> == both);
    static_assert(canBeDefault<const char*> == both);
    constexpr std::pair neither{false, false};
    static_assert(canBeDefault<StyleSheet> == neither && canBeDefault<const StyleSheet> == neither);
    // A factory's own parameters last only for the call, and so may take a sheet that does too.
    static_assert(std::is_convertible_v<StyleSheet, StyleSheetRef>);
}

TEST_F(StyleFactoriesTest, TheConfiguredSheetIsTheDefaultItselfAndTheLastOneWins) {
    StyleSheet first;
    StyleSheet second;
    configureDefaultStyleSheet(first);
    configureDefaultStyleSheet(second);
    EXPECT_EQ(defaultStyleSheet(), &second);

    // The key is added after the sheet became the default and is still found, because the default
    // is the sheet itself and not a snapshot of it.
    second.text["late"] = {.color = kRed};
    EXPECT_EQ(QBStyle::newText({.style = "late"})->fillColor(), kRed);
    EXPECT_THAT([] { QBStyle::newText(); }, failsWith("newText - Style ID 1 gave rise to non-table style nil"));
}

// Each case must fail with its message and leave the stage with as many children as before.
// Several styles pair a good image with a bad part, so whatever was built before the failure must
// be gone again as well.
TEST_F(StyleFactoriesTest, FailuresSayWhatWasAskedForAndLeaveNothingOnTheStage) {
    const StyleSheet empty;
    const ImageReference absent = frame("absent");
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[] { newBox(); }, "ERROR : QBStyle : newBox - Style ID 1 gave rise to non-table style nil"},
        {[] { newButton({.style = "x"}); }, "getButtonParamsForStyle - Style ID \"x\" gave rise"},
        {[] { getCellStyle("row"); }, "getCellStyle - Style ID \"row\""},
        {[] { newHeader({.style = {}}); }, "newHeader - Trying to apply a style with ID nil"},
        {[] { newHeader(); }, "ERROR : QBStyle : newHeader - Cant find header background image\n"},
        {[] { newBox({.styleSheet = "Nowhere"}); }, "getStyleSheet - module path \"Nowhere\" returned nil"},
        {[&] { QBStyle::newImage(absent); }, "ERROR : QBStyle : newImage - cant find image absent"},
        {[] { QBStyle::newImage({.name = "No.png", .width = 1, .height = 1}); }, "cant find image No.png"},
        {[] { newTiledImage({.width = 10}); }, "addNewHorizontalLine - invalid tile image\n"},
        {[] {
             // A tile 20 high with an offset of -20 leaves a step of 0 between rows, and rows that
             // never advance could not fill a height of 50. The width of 0 makes the check use the
             // tile's height; the next case has a width and so uses the line's.
             newTiledImage({frame("tile"), 0, 50, {.tileOffsetY = -20}});
         },
         "tileOffsetY + tile height is negative"},
        {[] {
             newTiledImage({frame("tile"), 50, 50, {.tileOffsetY = -20}});
         },
         "tileOffsetY + line height is negative"},
        {[] {
             newTiledTexturedImage({{.name = "Icon.png"}, 5, 5});
         },
         "missing tileWidth or tileHeight fields"},
        {[&] { newBorder({.style = BorderStyle{.topBorder = {{absent}}}}); }, "cant find border image\nERROR"},
        {[&] { newHolder({.style = HolderStyle{absent}}); }, "Cant find holder background\nERROR"},
        {[] {
             // The background exists here and only the label's style is unknown, so the failure
             // comes from the text factory and carries its name.
             newHolder({.style = HolderStyle{frame("up"), "none"}});
         },
         "newText - Style ID \"none\""},
        {[&] {
             newLevelBar({.style = LevelBarStyle{1, frame("up"), absent}});
         },
         "Cant find level bar fill\n"},
        {[] { newBox({.style = BoxStyle{}}); }, "neither a background nor a color"},
    };
    const int before = stage().numChildren();
    for (const auto& [build, message] : cases) {
        EXPECT_THAT(build, failsWith(message));
        EXPECT_EQ(stage().numChildren(), before) << message;
    }
    // A missing image reference is only a warning in newImage itself; it is the caller that turns
    // the lack of an image into an error.
    EXPECT_TRUE(printed("WARNING : QBStyle : newImage - could not create image nil"));
}

TEST_F(StyleFactoriesTest, ImagesComeFromFramesByNameOrNumberAndFromFiles) {
    const auto image =
        QBStyle::newImage({.sheet = sheet(), .name = 2, .width = 5, .height = 5, .color = kRed, .rotation = 90});
    // The frame is 100 by 40 and the quarter turn swaps its sides. The width and height of 5 are
    // ignored for a frame of a sheet, while the file below takes its size from them.
    EXPECT_THAT(image, covers(-20, -50, 20, 50));
    EXPECT_EQ(image->fillColor(), kRed);
    EXPECT_THAT(QBStyle::newImage({.name = "Icon.png", .width = 8, .height = 4}), covers(-4, -2, 4, 2));
    EXPECT_EQ(getImageSize({.sheet = sheet(), .name = "trimmed", .width = 3}), (Size{24, 26}));
    EXPECT_EQ(getImageSize({.width = 3}), std::nullopt);
}

// Tiles are added until the row is wide enough and has the number asked for. For 100 points, three
// tiles reach only 90, so a fourth is needed even where three were requested; six requested tiles
// stay six. The row is then squeezed to 100 unless constrainScale keeps the natural 120. With an
// offset of -10 tiles advance by 20, and five give 30 + 4 * 20 = 110. A width of 0 leaves two
// tiles at their natural 60.
TEST_F(StyleFactoriesTest, ARowEndsWhenBothItsWidthAndItsCountAreReached) {
    struct Case {
        double width;
        Tiling tiling;
        std::size_t tiles;
        double shownWidth;
    };
    for (const Case& each : std::vector<Case>{{100, {}, 4, 100},
                                              {100, {.constrainScale = true}, 4, 120},
                                              {100, {.horizontalTiles = 3}, 4, 100},
                                              {100, {.horizontalTiles = 6}, 6, 100},
                                              {100, {.tileOffsetX = -10, .constrainScale = true}, 5, 110},
                                              {0, {.horizontalTiles = 2}, 2, 60}}) {
        const auto row = newTiledImage({frame("tile"), each.width, 0, each.tiling});
        EXPECT_EQ(row->images().size(), each.tiles);
        EXPECT_THAT(row, covers(-each.shownWidth / 2, -10, each.shownWidth / 2, 10));
    }
}

TEST_F(StyleFactoriesTest, ABlockMirrorsEverySecondTileAndRowAndIsTintedAsOne) {
    // Two tiles across and three rows down reach 60 by 60, and the block is squeezed to 50 by 50.
    const auto block = newTiledImage({frame("tile"), 50, 50, {.mirrorHorizontally = true, .mirrorVertically = true}});
    block->setFillColor(kRed);
    EXPECT_THAT(block, covers(-25, -25, 25, 25));
    std::vector<std::pair<double, double>> flips;
    for (const auto& tile : block->images()) {
        // Horizontal mirroring is kept on the tile and vertical mirroring on its row. Both scales
        // stay at exactly 1 or -1, so the squeeze to 50 must be applied further up.
        flips.emplace_back(tile->xScale, tile->parent()->yScale);
        EXPECT_EQ(dynamic_cast<Image&>(*tile).fillColor(), kRed);
    }
    EXPECT_EQ(flips, (decltype(flips){{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}));
}

// Two frames share 100ms, so after 60ms each sprite shows the second of them, frame 3. Without the
// pause, the next 50ms would bring the loop round to frame 2 again.
TEST_F(StyleFactoriesTest, TiledSpritesPlayTogether) {
    const auto row = newTiledSprite({sheet().loaded, {{"still", {1}}, {"blink", {2, 3}, 100ms}}, "blink", 200});
    row->play();
    advance(60ms);
    row->pause();
    advance(50ms);
    ASSERT_EQ(row->images().size(), 2u);
    for (const auto& tile : row->images()) EXPECT_EQ(dynamic_cast<Sprite&>(*tile).frameIndex(), 3);
}

// A tiled image comes before a plain image, and an image before a colour. The caller's height of
// 10 replaces the style's 99. An untiled image ignores that height and grows 24 times in
// proportion, from 30 by 20 to 720 by 480, unless constrainScale holds it at its own size. A
// colour without a width describes nothing that could be drawn and gives null.
TEST_F(StyleFactoriesTest, ABackgroundIsTheFirstKindThatItsStyleDescribes) {
    const auto background = [](BackgroundStyle style) {
        return newBackground({.style = std::move(style), .height = 10});
    };
    EXPECT_THAT(background({.image = frame("tile"), .tiled = Tiling{}, .width = 70, .height = 99}),
                covers(-35, -5, 35, 5));
    EXPECT_THAT(background({.image = frame("tile"), .color = kRed}), covers(-360, -240, 360, 240));
    EXPECT_THAT(background({.image = frame("tile"), .constrainScale = true}), covers(-15, -10, 15, 10));
    EXPECT_THAT(background({.color = kRed, .width = 6}), covers(-3, -5, 3, 5));
    EXPECT_EQ(background({.color = kRed}), nullptr);
}

TEST_F(StyleFactoriesTest, ABordersPiecesLieInsideItsSides) {
    ImageReference turned = frame("tile");
    turned.rotation = 90;
    // Insets count inwards from the sides of 220 by 300. The top piece runs from 20 to 220 - 40 =
    // 180, and the tiled bottom piece of 100 ends at 210. The turned tile is 20 wide and stretched
    // to the full height. On the right, insets of 200 and 100 use up all 300, so no piece is made
    // and six children remain. A scale of -1 flips the corner without moving its bounds.
    const BorderStyle style{
        .topBorder = {{.image = frame("tile"), .fit = Scaled{}, .insetRight = 40, .insetLeft = 20}},
        .bottomBorder = {{.image = frame("tile"), .fit = Tiling{}, .width = 100, .insetRight = 10}},
        .leftBorder = {{.image = turned, .fit = Scaled{}}},
        .rightBorder = {{.image = frame("tile"), .insetTop = 200, .insetBottom = 100}},
        .topRightCorner = {{.image = frame("corner"), .insetTop = 1, .insetRight = 2, .xScale = -1}},
        .bottomLeftCorner = {{.image = frame("corner"), .insetBottom = 3, .insetLeft = 4}}};
    const auto border = newBorder({.style = style, .x = 110, .y = 150, .width = 220, .height = 300});
    EXPECT_THAT(border->children(),
                ElementsAre(covers(0, 0, 220, 300), covers(20, 0, 180, 20), covers(110, 280, 210, 300),
                            covers(0, 0, 20, 300), covers(202, 1, 218, 17), covers(4, 281, 20, 297)));
}

TEST_F(StyleFactoriesTest, ABoxInsetsItsBackgroundBeneathItsBorder) {
    styles().border["plain"] = {};
    styles().background["blue"] = {.color = kBlue};
    // The insets are read as left, top, right and bottom: 32, 10, 310 - 12 = 298 and 380 - 30 =
    // 350. The named background takes precedence over the style's plain colour, so the first child
    // is blue and not red.
    const BoxStyle style{.background = "blue", .color = kRed, .inset = {32, 10, 12, 30}, .border = "plain"};
    const auto box = newBox({.style = style, .x = 155, .y = 190, .width = 310, .height = 380});
    EXPECT_THAT(box->children(), ElementsAre(covers(32, 10, 298, 350), covers(0, 0, 310, 380)));
    EXPECT_EQ(child<Rect>(*box, 1)->fillColor(), kBlue);
}

TEST_F(StyleFactoriesTest, AHoldersLabelKeepsItsAnchorAndAHeaderTakesTheCallersWidth) {
    const HolderStyle style{.image = frame("up"), .xOffset = -40, .referencePoint = ReferencePoint::centerLeft};
    const auto holder = newHolder({.style = style, .label = "1", .x = 50, .y = 20});
    holder->setValue("1234");
    EXPECT_THAT(holder, covers(0, 0, 100, 40));
    // The label is anchored by its left edge 40 to the left of the centre at 50. Longer text thus
    // grows to the right, and the edge stays at 10.
    EXPECT_NEAR(holder->label()->contentBounds().xMin, 10, 1e-9);

    const HeaderStyle strip{.image = frame("tile"), .tiled = Tiling{}, .width = 50};
    // The caller's 200 replaces the style's 50, and the strip lies around the middle at 160.
    EXPECT_THAT(newHeader({.style = strip, .width = 200}), covers(60, -10, 260, 10));
}

TEST_F(StyleFactoriesTest, ShadowsLieBeneathTheTextInTheirOwnColourAndFollowIt) {
    styles().text["shade"] = {.size = 12, .color = kBlue};
    const TextStyle style{.color = kRed, .shadowStyle = "shade", .shadowOffset = {{1, 1}, {2, -2}}};
    const auto text = QBStyle::newText({.style = style, .label = "a"});
    text->setText("b");
    text->setFillColor(Color::gray(0));

    ASSERT_EQ(text->numChildren(), 3);
    // Children count from 1, lowest first. The last offset in the list lies deepest and the text
    // itself is on top.
    const auto lowest = child<Text>(*text, 1);
    EXPECT_EQ(lowest->position(), (Point{2, -2}));
    // A new text reaches the shadows too, but a new colour does not: they keep the colour and size
    // of their own style.
    EXPECT_EQ(std::tuple(lowest->text(), lowest->fillColor(), lowest->fontSize()), std::tuple("b", kBlue, 12));
    EXPECT_EQ(child<Text>(*text, 3)->fillColor(), Color::gray(0));

    // Aligned text takes the same style without drawing its shadows. An unknown shadow style is no
    // error either: the text appears without a shadow and a warning is printed.
    EXPECT_EQ(newAlignedText({.style = style})->numChildren(), 1);
    EXPECT_EQ(QBStyle::newText({.style = style, .shadowStyle = "none"})->numChildren(), 1);
    EXPECT_TRUE(printed("WARNING : QBStyle : newText (shadow) - Style Id \"none\" gave rise to non-table style nil"));
}

TEST_F(StyleFactoriesTest, ALabelIsTranslatedOnlyWhenAsked) {
    EXPECT_EQ(QBStyle::newText({.label = "QB Generic Confirm", .localize = true})->text(), "OK");
    EXPECT_EQ(QBStyle::newText({.label = "QB Generic Confirm"})->text(), "QB Generic Confirm");
    // An empty label stays empty, with no lookup of an empty key.
    EXPECT_EQ(QBStyle::newText({.label = "", .localize = true})->text(), "");
}

TEST_F(StyleFactoriesTest, ALocalisedSheetIsUsedOnlyWhenItHasEveryFrame) {
    // Writes an image and its frame table. Only the width of the frames differs between the two
    // sheets, so the width of a finished object tells which one it came from.
    const auto writeSheet = [&](const std::string& stem, int width, const std::string& names) {
        writeResource(stem + ".png", files().read("Icon.png", Directory::resources).bytes);
        writeResource(stem + ".json", fmt::format(R"({{"frameIndex": {{{}}}, "sheet": {{"sheetContentWidth": 256,
            "sheetContentHeight": 256, "frames": [{{"x": 0, "y": 0, "width": {}, "height": 40}}]}}}})",
                                                  names, width));
    };
    writeSheet("Words-sheet", 50, R"("play": 1, "stop": 1)");
    writeSheet(i18n().localizePath("Words-sheet", "en"), 70, R"("play": 1)");
    const auto words = SheetReference::named("Words-sheet");
    const auto buttonWidth = [&](const std::string& over) {
        const ButtonStyle style{.sheet = words, .defaultImage = "play", .overImage = over, .localize = true};
        return newButton({.style = style})->width();
    };
    EXPECT_EQ(QBStyle::newImage({.sheet = words, .name = "play"})->width(), 50);
    EXPECT_EQ(QBStyle::newImage({.sheet = words, .name = "play", .localize = true})->width(), 70);
    EXPECT_EQ(buttonWidth("play"), 70);
    // The localised sheet has "play" but not "stop". The button then takes both images from the
    // plain sheet, so its states never mix languages or sizes.
    EXPECT_EQ(buttonWidth("stop"), 50);
}

TEST_F(StyleFactoriesTest, AnUpdatableTextCountsInStepsAndEndsExactly) {
    const auto text = newUpdatableText({.stringFormat = "%d pts"});
    text->setValue(10, 30ms, 20ms, note("done"));
    // The first step is shown at once and not after the first interval: 10 * 20 / 30 is 6.67,
    // shown as 6. The second step would pass 10 and so ends on it.
    EXPECT_EQ(text->text(), "6 pts");
    text->pause();
    advance(100ms);
    EXPECT_THAT(log, IsEmpty());
    text->resume();
    advance(40ms);
    EXPECT_EQ(text->text(), "10 pts");
    EXPECT_THAT(takeLog(), ElementsAre("done"));

    text->setValue(110, 1000ms, 20ms, note("dropped"));
    // The count to 110 starts with a step of 100 * 20 / 1000 = 2 and shows 12 straight away.
    // Setting 12 now drops that count along with its callback, and as 12 is already shown its own
    // callback does not run either.
    text->setValue(12, 0ms, 20ms, note("shown already"));
    advance(2s);
    EXPECT_EQ(text->value(), 12);
    text->setValue(0, 0ms, 20ms, note("at once"));
    EXPECT_THAT(log, ElementsAre("at once"));
    // A format must suit a single number; one with other conversions is refused when the text is
    // made.
    EXPECT_THROW(newUpdatableText({.stringFormat = "%n%s"}), Error);
}

TEST_F(StyleFactoriesTest, ACountTakesTheTimeThatItWasGiven) {
    const auto text = newUpdatableText();
    text->setValue(100, 1000ms, 20ms, note("done"));
    advance(500ms);
    // Fifty steps of 2 fill the second, the first of them at once: 2 + 25 * 2 = 52 at the half.
    // The last step therefore falls at 980ms, and the callback runs a single time.
    EXPECT_EQ(text->value(), 52);
    advance(480ms);
    EXPECT_EQ(text->text(), "100");
    advance(1s);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(StyleFactoriesTest, LineSpacedTextSkipsEmptyLinesAndUsesItsLinesAgain) {
    // The empty line takes up no room: "c" is the third line and stands at 2 * 15 = 30.
    const auto text = newLineSpacedText({.label = "a\r\n\nb\nc"}, 15);
    ASSERT_EQ(text->lines().size(), 3u);
    EXPECT_EQ(text->lines()[1]->text(), "b");
    EXPECT_EQ(text->lines()[2]->y, 30);
    // Shorter text keeps the existing line objects; those it does not need are emptied and hidden,
    // ready for a longer text.
    text->setText("z");
    for (const auto& line : text->lines()) log.push_back(line->text() + (line->isVisible ? "+" : "-"));
    EXPECT_THAT(log, ElementsAre("z+", "-", "-"));
}

TEST_F(StyleFactoriesTest, AStateImageMayStartInTheStateFalse) {
    const auto image = newStateImage({sheet(), {{true, "up"}, {false, "down"}}, false});
    EXPECT_EQ(image->frameIndex(), 3);
    image->setImageState(true);
    EXPECT_EQ(image->frameIndex(), 2);
    EXPECT_EQ(image->imageState(), StateId(true));
    // The number 1 is a different state from true, although the two compare equal in C++, and a
    // state without an image throws.
    EXPECT_THROW(image->setImageState(1), Error);
}

TEST_F(StyleFactoriesTest, APageMarkerIgnoresNumbersThatAreNoPage) {
    const auto marker =
        newPageMarker({.style = PageMarkerStyle{frame("corner"), frame("cornerDown")}, .pageNumber = 5});
    // With five pages, 0 and 6 lie just outside the range and leave page 3 marked. That is the
    // middle one, so its marker of 16 by 16 is centred on 160.
    for (const int page : {3, 0, 6}) marker->setIndex(page);
    EXPECT_THAT(marker->currentMarker(), covers(152, 472, 168, 488));
}

}  // namespace
}  // namespace qb
