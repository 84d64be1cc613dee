/*
 * Checks the display helpers against real display objects, reading back bounds, scales, listeners
 * and console warnings. The sheet tests share one small sheet description, written as a resource
 * by their fixture, whose frames are found by name or by a number counted from one. The remaining
 * tests use the plain library fixture for handing touches from an item to its list, spacing
 * objects along an axis, and colouring groups. Removal and animation take effect as the clock
 * moves, so those tests step it with tick() or advance() before looking.
 */
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "engine/display/TouchArea.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/core/display/Layout.hpp"
#include "qbkitlibrary/core/display/QBGraphicsUtils.hpp"
#include "qbkitlibrary/core/display/QBObjectListeners.hpp"
#include "qbkitlibrary/core/display/SheetImages.hpp"
#include "qbkitlibrary/core/display/TouchDelegation.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SheetHelpersTest : public LibraryTest {
protected:
    // The dotted name leads to the resource Test/Test-sheet.json: dots part the folders, and the
    // leading "assets" is not in the resource's own path.
    static constexpr const char* kSheetInfo = "assets.Test.Test-sheet";

    // The names leave out spray2 on purpose of the numbering test. The third frame stores 40 by 20
    // points cut from a picture of 48 by 30, so trimmed and whole sizes can be told apart in both
    // directions.
    SheetHelpersTest() {
        writeResource("Test/Test-sheet.json", R"({
            "sheet": {"sheetContentWidth": 100, "sheetContentHeight": 100, "frames": [
                {"x": 0, "y": 0, "width": 10, "height": 10},
                {"x": 10, "y": 0, "width": 10, "height": 10},
                {"x": 0, "y": 10, "width": 40, "height": 20,
                 "sourceX": 2, "sourceY": 4, "sourceWidth": 48, "sourceHeight": 30}]},
            "frameIndex": {"spray1": 1, "spray3": 2, "trimmed": 3}})");
    }

    static Ref<ImageSheet> sheet() { return newImageSheet("Icon.png", kSheetInfo); }
};

TEST_F(SheetHelpersTest, ASheetIsSharedByPathForAsLongAsItsImagesLive) {
    auto image = imageFromImageSheet(sheet(), kSheetInfo, "spray1");
    // The sheet data given here is empty, yet the sheet already loaded for Icon.png comes back:
    // the image path alone decides. Being weak, this pointer doesn't prolong the sheet's life, so
    // after the next lines the image is its last owner.
    const std::weak_ptr shared = newImageSheet("Icon.png", Ref<const SheetData>(std::make_shared<SheetData>()));
    EXPECT_EQ(shared.lock(), image->sheet());
    removeAndReset(image);
    tick();
    EXPECT_TRUE(shared.expired());

    // A missing file or sheet is an error and throws, whereas an unknown frame, by name or by a
    // number past the third, gives a null image that callers must check for.
    EXPECT_THROW(newImageSheet("Absent.png", kSheetInfo), Error);
    EXPECT_THROW(newImageSheet("Icon.png", "assets.Absent-sheet"), Error);
    EXPECT_THROW(imageFromImageSheet(nullptr, 1), Error);
    EXPECT_EQ(imageFromImageSheet(sheet(), "absent"), nullptr);
    EXPECT_EQ(imageFromImageSheet(sheet(), 4), nullptr);
}

TEST_F(SheetHelpersTest, ATrimmedImageMeasuresAsTheWholePictureAndWarnsWhenResized) {
    const auto image = imageFromImageSheet(sheet(), "trimmed");
    image->setAnchor(ReferencePoint::topLeft);
    image->setPosition({100, 200});
    // The bounds span 48 by 30 from the top left corner, the whole picture, although only 40 by 20
    // of it is stored.
    EXPECT_EQ(image->contentBounds(), (Bounds{100, 200, 148, 230}));
    EXPECT_EQ(image->trimWidth(), 40);
    EXPECT_EQ(imageFromImageSheetSize(kSheetInfo, "trimmed"), (Size{48, 30}));

    // With the last argument true the frame is handled as an ordinary image: it measures 40, its
    // stored width, and can be resized without a warning.
    const auto plain = imageFromImageSheet(sheet(), kSheetInfo, 3, true);
    EXPECT_EQ(plain->width(), 40);
    plain->setWidth(80);
    EXPECT_THAT(console, IsEmpty());
    // Going from 30 to 60 doubles the whole picture, so the trimmed part grows from 20 to 40 along
    // with it.
    image->setHeight(60);
    EXPECT_EQ(image->trimHeight(), 40);
    EXPECT_THAT(console, ElementsAre("WARNING: Setting height on a trimmed image."));
}

TEST_F(SheetHelpersTest, BackgroundsCoverTheScreen) {
    // Covering takes the larger of the two factors, here the height's: 480 / 30 = 16, counted on
    // the whole picture and not on the trimmed 20. The width may then overhang, as the second
    // image does by 160 on each side.
    EXPECT_EQ(bgImageFromImageSheet(sheet(), kSheetInfo, "trimmed")->xScale, 16);
    EXPECT_EQ(bgImageFromImageName("Icon.png")->contentBounds(), (Bounds{-160, 0, 480, 480}));
}

TEST_F(SheetHelpersTest, NumberedFramesSkipGapsAndASpriteCanRemoveItselfAfterOneLoop) {
    EXPECT_THAT(numberedImageNames("bite%02d", 5, 1, -2), ElementsAre("bite05", "bite03", "bite01"));
    // spray2 has no entry and is skipped, so the numbers 1 to 3 give two frames, 1 and 2.
    const auto frames = frameIndexesFromImageSheetByFormat(kSheetInfo, "spray%d", 1, 3);
    EXPECT_THAT(frames, ElementsAre(1, 2));

    const auto sprite = newSprite(sheet(), {{.frames = frames, .time = 200ms}});
    int events = 0;
    addSelfRemoveToSprite(*sprite, [&] { ++events; });
    sprite->play();
    // Two frames share 200 ms, so at 150 ms the first loop is still running and the sprite must be
    // there.
    advance(150ms);
    EXPECT_FALSE(sprite->isRemoved());
    advance(1s);
    EXPECT_TRUE(sprite->isRemoved());
    EXPECT_EQ(events, 3);
}

using DisplayHelpersTest = LibraryTest;

TEST_F(DisplayHelpersTest, ADragOfEightPointsPassesFromTheObjectToItsList) {
    const auto list = newGroup();
    const auto item = make<TouchArea>(Bounds::around({}, {100, 100}));
    std::vector<TouchPhase> itemPhases;
    std::vector<double> listPlaces;
    const auto listener = item->addEventListener<TouchEvent>(
        *this, QBUtil::newTouchEventListenerForScrollListObjects(list, [&](const TouchEvent& event) {
            itemPhases.push_back(event.phase);
            return true;
        }));
    list->addEventListener<TouchEvent>(*this, [&](const TouchEvent& event) { listPlaces.push_back(event.y); });

    touchDown({20, 20});
    // The finger has moved 7 along each axis. That is almost 10 in a straight line, yet still a
    // move for the item, so the limit of eight isn't measured diagonally.
    touchMove({27, 13});
    // Now it is 8 above the start. The item gets a cancelled phase in place of another move, and
    // the list receives the touch at 12; the two earlier touches never reached it.
    touchMove({20, 12});
    EXPECT_THAT(itemPhases, ElementsAre(TouchPhase::began, TouchPhase::moved, TouchPhase::cancelled));
    EXPECT_THAT(listPlaces, ElementsAre(12));

    EXPECT_TRUE(isListenerOnObject<TouchEvent>(*item, listener));
    EXPECT_FALSE(isListenerOnObject<TouchEvent>(*list, listener));
    EXPECT_FALSE(hasListenerForEvent<TapEvent>(*item));
}

TEST_F(DisplayHelpersTest, DepressingAButtonSendsItAFarTouchAndTakesItsFocus) {
    const auto button = make<TouchArea>(Bounds::around({}, {100, 100}));
    double touchedAt = 0;
    button->addEventListener<TouchEvent>(*this, [&](const TouchEvent& event) { touchedAt = event.y; });
    stage().setFocus(button, 1);
    depressButton(*button);
    // The button reaches 50 below its centre at zero, so the touch lies one screen height under
    // its lower edge and can't count as a press.
    EXPECT_EQ(touchedAt, 50 + screen().screenHeight);
    EXPECT_EQ(stage().focusOf(1), nullptr);
}

TEST_F(DisplayHelpersTest, ObjectsSpreadEvenlyAlongTheirSegment) {
    const auto first = make<TouchArea>(Bounds::around({}, {50, 10}));
    const auto second = make<TouchArea>(Bounds::around({}, {50, 30}));
    // The objects take 100 of 250, and the remaining 150 is shared by the left, middle and right
    // spaces, 50 each. From -125 this puts the centres at -50 and 50.
    QBUtil::distributeAlongAxis({.objects = {first, second}, .segmentSize = 250});
    // A left factor of 0 leaves two spaces for the free 60, so 30 each. The first object then
    // starts right at -50, with its centre at -45, and the second covers -10 to 20, with its
    // centre at 5.
    QBUtil::distributeAlongAxis({.objects = {first, second},
                                 .coordinate = QBUtil::Coordinate::y,
                                 .segmentSize = 100,
                                 .leftSpaceSizeFactor = 0});
    EXPECT_EQ(first->position(), (Point{-50, -45}));
    EXPECT_EQ(second->position(), (Point{50, 5}));

    // With one object and both outer factors 0 there is no space to share the rest among; the
    // object still has to end up in the middle.
    QBUtil::distributeAlongAxis(
        {.objects = {first}, .segmentSize = 300, .leftSpaceSizeFactor = 0, .rightSpaceSizeFactor = 0});
    EXPECT_EQ(first->x, 0);
}

TEST_F(DisplayHelpersTest, ColoursGoThroughNestedGroupsButBlendModesOneLevelDown) {
    const auto group = newGroup();
    const auto nested = group->emplace<Group>();
    const auto shape = nested->add(newRect({}, {10, 10}));
    const auto text = nested->add(newText({.text = "Hello"}));
    const Color red{1, 0, 0};

    QBGraphicsUtils::setGroupFillColorNoText(*group, red);
    EXPECT_EQ(shape->fillColor(), red);
    EXPECT_NE(text->fillColor(), red);
    QBGraphicsUtils::setGroupFillColor(*group, red);
    EXPECT_EQ(text->fillColor(), red);

    QBGraphicsUtils::setGroupBlendMode(*group, BlendMode::add);
    // The direct child takes the new mode, while the group itself and the shape inside the child
    // keep theirs.
    EXPECT_THAT((std::vector{group->blendMode, nested->blendMode, shape->blendMode}),
                ElementsAre(BlendMode::normal, BlendMode::add, BlendMode::normal));
}

}  // namespace
}  // namespace qb
