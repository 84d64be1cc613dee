/*
 * Checks which cells of a grid exist as its group moves, and how a parallax shares out movement
 * among layers built from grids. A grid fills its group with items and counts columns and rows
 * from 1. Moving the group by hand has no effect on the cells until update() is called.
 */
#include "UiTest.hpp"
#include "qbkitlibrary/ui/grid/QBGridController.hpp"

namespace qb {
namespace {

class GridTest : public UiTest {
protected:
    // The builder makes a new rectangle on each call, so repeats of a cell do not share one
    // object.
    static GridCell square(double offsetX = 0) {
        return {.image = {.builder = [] { return newRect({}, {100, 100}); }}, .offsetX = offsetX};
    }
    // Only the vertical loop is switched off; across, the row repeats by default.
    static GridOptions row(std::vector<GridCell> cells) {
        return {.images = {cells}, .width = 100, .height = 100, .loops = {.y = false}};
    }
    // Sorted because the order of the children need not be that of their places.
    static std::vector<double> placesIn(const Group& group) {
        std::vector<double> places;
        for (const auto& each : group.children()) places.push_back(each->x);
        std::ranges::sort(places);
        return places;
    }
};

// Column 0 lies just left of the first and shows the last image, and column 4 starts over with
// image 1. Position -0.5 falls in column 0, and 100 is already the start of row 2, although that
// row has no image.
TEST_F(GridTest, AGridRepeatsOnlyInTheDirectionsInWhichItLoops) {
    const QBGridController grid(*newGroup(), row({square(), square(), square()}));
    for (const auto& [column, image] : {std::pair{0, 3}, {-1, 2}, {4, 1}, {3, 3}}) {
        EXPECT_EQ(grid.imageIndexForIndex({column, 1}), (GridIndex{image, 1}));
    }
    EXPECT_EQ(grid.imageIndexForIndex({1, 2}), std::nullopt);
    EXPECT_EQ(grid.indexForPosition({-0.5, 100}), (GridIndex{0, 2}));
}

// The group ends at -1010, so column 11, centred on 1050, is the first still partly in view, from
// -10 to 90. Column 12 is an empty cell but has a child and counts as occupied, while column 2,
// just as empty, has been given up.
TEST_F(GridTest, OnlyTheCellsNearTheScreenExistAndEmptyOnesLeaveToo) {
    const auto group = newGroup();
    QBGridController grid(*group, row({square(), {}}));
    for (int step = 0; step < 101; ++step) {
        group->x -= 10;
        grid.update();
    }
    EXPECT_THAT(placesIn(*group), ElementsAre(1050, 1150, 1250, 1350));
    EXPECT_FALSE(grid.getOccupiedForColumnRow({2, 1}));
    EXPECT_TRUE(grid.getOccupiedForColumnRow({12, 1}));
}

// The offset moves the first item's centre from 50 to 120, inside column 2, yet column 1 must be
// the one freed.
TEST_F(GridTest, AnItemFreesItsOwnCellWhereverItsOffsetHasCarriedIt) {
    GridOptions options = row({square(70), square()});
    options.loops.x = false;
    QBGridController grid(*newGroup(), options);
    grid.removeItemFromStage(grid.firstItem());
    EXPECT_FALSE(grid.getOccupiedForColumnRow({1, 1}));
    EXPECT_TRUE(grid.getOccupiedForColumnRow({2, 1}));
}

// Each item goes in at index 1, so the later column 2 comes before column 1.
TEST_F(GridTest, CallbacksMaySupplyTheCellsAndTheirOrder) {
    const auto group = newGroup();
    GridOptions options{.width = 100, .height = 100, .loops = {false, false}};
    options.getGridDimensions = [] { return GridIndex{2, 1}; };
    options.getImageForCoordinates = [](QBGridController&, GridIndex index) { return square(index.column); };
    options.getZIndexForItem = [](auto&&...) { return 1; };
    const QBGridController grid(*group, options);
    EXPECT_THAT(group->children(), ElementsAre(covers(102, 0, 202, 100), covers(1, 0, 101, 100)));
}

TEST_F(GridTest, EachLayerOfAParallaxMakesItsShareOfTheMovement) {
    styles().parallax[1] = {
        .layers = {{.grid = row({square()})}, {.grid = row({square()}), .velocityFactor = {0.5, 0}}}, .velocity = 2};
    const auto parallax = QBStyle::newParallax();
    const auto originOf = [&](int layer) { return parallax->layer(layer).group().localToContent(); };
    EXPECT_EQ(parallax->childAt(2).get(), &parallax->layer(1).group());

    // The second start() must not double the speed: ten ticks at 2 give -20, and -40 more makes
    // -60. Layer 2 takes half of that across and none of the 8 down.
    parallax->start();
    parallax->start();
    tick(10);
    parallax->stop();
    tick(10);
    parallax->setPosition(-40, 8);
    EXPECT_EQ(originOf(1), (Point{-60, 8}));
    EXPECT_EQ(originOf(2), (Point{-30, 0}));

    // Loading a position leaves the layer without items; the next move brings them back, even one
    // by nothing.
    parallax->loadPosition(100, 0);
    EXPECT_THAT(placesIn(parallax->layer(1).group()), IsEmpty());
    parallax->move(0, 0);
    EXPECT_THAT(placesIn(parallax->layer(1).group()), ElementsAre(150, 250, 350));
}

}  // namespace
}  // namespace qb
