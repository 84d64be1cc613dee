/*
 * Keeps a grid of equal cells filled around the screen while its group moves. `update` lets the
 * stage work through the buffer, with `addItem` and `removeItem` making and removing the items,
 * then finds the boundary of the cells in use and refills the buffer from it. `occupied_` records
 * which cells have an item, so that these are not buffered again. Cell numbers may be zero or
 * negative, and `imageIndexForIndex` maps them onto the finite set of images.
 */
#include "qbkitlibrary/ui/grid/QBGridController.hpp"

#include <array>
#include <cmath>

#include "engine/display/TouchArea.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace qb {
namespace {

// `index` is the place in the grid, `imageIndex` the picture shown there. With 3 looping columns,
// the cell in column 5 shows image column 2.
struct BufferedCell : StageItemParams {
    GridIndex index;
    GridIndex imageIndex;
};

StageConfiguration framesFor(const GridOptions& options) {
    const Bounds visible = screen().bounds();
    const double width = options.width;
    const double height = options.height;
    // Offsets count cells: with cells 100 wide, an `offsetLeft` of 2 puts the left frame 200
    // points beyond the visible edge.
    return {.stageOffsetLeft = visible.xMin - options.offsetLeft * width,
            .stageOffsetRight = visible.xMax + options.offsetRight * width,
            .stageOffsetTop = visible.yMin - options.offsetTop * height,
            .stageOffsetBottom = visible.yMax + options.offsetBottom * height,
            .stageExitOffsetLeft = visible.xMin - options.exitOffsetLeft.value_or(options.offsetLeft) * width,
            .stageExitOffsetRight = visible.xMax + options.exitOffsetRight.value_or(options.offsetRight) * width,
            .stageExitOffsetTop = visible.yMin - options.exitOffsetTop.value_or(options.offsetTop) * height,
            .stageExitOffsetBottom = visible.yMax + options.exitOffsetBottom.value_or(options.offsetBottom) * height};
}

GridIndex dimensionsOf(const GridOptions& options) {
    // The first row sets the number of columns for all rows. With neither images nor a function
    // the grid is 0 by 0, and nothing is buffered.
    if (!options.images.empty()) {
        return {static_cast<int>(options.images.front().size()), static_cast<int>(options.images.size())};
    }
    return options.getGridDimensions ? options.getGridDimensions() : GridIndex{};
}

std::optional<int> imageNumberFor(int index, int count, bool loops) {
    if (count < 1) return std::nullopt;
    // C++ keeps the sign in `%`, so the count is added before a second one: with 3 images, index 0
    // gives -1, then 2, and so image 3.
    if (loops) return 1 + ((index - 1) % count + count) % count;
    return index >= 1 && index <= count ? std::optional(index) : std::nullopt;
}

}  // namespace

// The frames are worked out before `options` is moved away, and `dimensions_` reads the member
// `options_`, which is declared before it and so is filled first.
QBGridController::QBGridController(Group& group, GridOptions options)
    : QBStage(group, framesFor(options)), options_(std::move(options)), dimensions_(dimensionsOf(options_)) {
    expect(options_.width > 0 && options_.height > 0, "ERROR : QBGridController : a cell needs a width and a height");
    loadCoordinate({options_.xInitial, options_.yInitial});
    QBGridController::update();
}

GridIndex QBGridController::indexForPosition(Point position) const {
    // Rounding down, not towards zero, keeps the cells on both sides of the origin apart: with a
    // width of 100, x = 10 lies in column 1 and x = -10 in column 0.
    return {1 + static_cast<int>(std::floor(position.x / options_.width)),
            1 + static_cast<int>(std::floor(position.y / options_.height))};
}

Point QBGridController::positionForIndex(GridIndex index) const {
    return {(index.column - 0.5) * options_.width, (index.row - 0.5) * options_.height};
}

std::optional<GridIndex> QBGridController::imageIndexForIndex(GridIndex index) const {
    const auto column = imageNumberFor(index.column, columns(), getLoops().x);
    const auto row = imageNumberFor(index.row, rows(), getLoops().y);
    return column && row ? std::optional(GridIndex{*column, *row}) : std::nullopt;
}

void QBGridController::loadCoordinate(Point corner) {
    clearBuffer();
    const GridIndex first = indexForPosition(corner);
    // With a corner at x = 50, a screen 480 wide and cells of 100, the last column is ceil(5.3) =
    // 6.
    const auto lastColumn = static_cast<int>(std::ceil((corner.x + screen().screenWidth) / options_.width));
    const auto lastRow = static_cast<int>(std::ceil((corner.y + screen().screenHeight) / options_.height));
    for (int column = first.column; column <= lastColumn; ++column)
        bufferBlock({{column, first.row}, {column, lastRow}});
}

void QBGridController::addBufferParamsForColumnRow(GridIndex index) {
    const auto imageIndex = imageIndexForIndex(index);
    if (!imageIndex || getOccupiedForColumnRow(index)) return;
    const auto cell = std::make_shared<BufferedCell>();
    cell->index = index;
    cell->imageIndex = *imageIndex;
    cell->triggerX = positionForIndex(index).x;
    cell->triggerY = positionForIndex(index).y;
    cell->triggerWidth = options_.width;
    cell->triggerHeight = options_.height;
    addParamsToBuffer(cell);
}

void QBGridController::updateBoundary() {
    const Bounds frame = getInsertFrame();
    boundary_ = {indexForPosition({frame.xMin, frame.yMin}), indexForPosition({frame.xMax, frame.yMax})};
    // An item counts by where it stands, offset included: with cells 100 wide, one built for
    // column 3 and shifted by 60 stands at 310, in column 4.
    for (const Item& item : items()) addIndexToBoundary(indexForPosition(item->position()));
}

void QBGridController::updateBoundaryBuffer() {
    if (!boundary_) return;
    clearBuffer();
    const auto [min, max] = *boundary_;
    const std::array sides{min.column - 1, max.column + 1};
    const std::array ends{max.row + 1, min.row - 1};
    // `occupied_` knows only of built cells, not of buffered ones, so the block, its sides, its
    // ends and its corners must not overlap, or a cell would be buffered twice.
    bufferBlock(*boundary_);
    for (const int column : sides) bufferBlock({{column, min.row}, {column, max.row}});
    for (const int row : ends) bufferBlock({{min.column, row}, {max.column, row}});
    for (const int column : sides) {
        for (const int row : ends) {
            const GridIndex corner{column, row};
            // A corner counts as within the grid if it shows the image of its own number. With 3
            // columns that loop only across, corner {5, 2} shows image {2, 2} and is passed over;
            // it is buffered once the boundary has grown to its row or column.
            const bool isWithinGrid = imageIndexForIndex(corner) == corner;
            if (isWithinGrid || (getLoops().x && getLoops().y)) addBufferParamsForColumnRow(corner);
        }
    }
}

void QBGridController::addIndexToBoundary(GridIndex index) {
    const auto [min, max] = boundary_.value_or(Boundary{index, index});
    boundary_ = {{std::min(min.column, index.column), std::min(min.row, index.row)},
                 {std::max(max.column, index.column), std::max(max.row, index.row)}};
}

void QBGridController::setOccupiedForColumnRow(bool isOccupied, GridIndex index) {
    if (isOccupied) {
        occupied_.insert(index);
    } else {
        occupied_.erase(index);
    }
}

void QBGridController::update(std::optional<int> tick) {
    // The stage comes first, since the items that it adds and removes decide the boundary and the
    // free cells, from which the buffer is then made.
    QBStage::update(tick);
    updateBoundary();
    updateBoundaryBuffer();
}

QBStage::Item QBGridController::addItem(const StageItemParams& params) {
    const auto& buffered = dynamic_cast<const BufferedCell&>(params);
    const GridIndex index = buffered.index;
    const GridCell cell = cellAt(buffered.imageIndex);
    Item item;
    std::optional<int> zIndex;
    if (cell.image) {
        item = QBStyle::newPicture(cell.image);
        item->setPosition(positionForIndex(index) +
                          Point{cell.offsetX + randomSource().fraction() * cell.offsetXVariation,
                                cell.offsetY + randomSource().fraction() * cell.offsetYVariation});
        if (options_.getZIndexForItem) zIndex = options_.getZIndexForItem(*this, *item, index);
    } else {
        // An empty cell is held by an unseen object, which moves with the group and so leaves as images do.
        item = make<TouchArea>(Bounds::around(positionForIndex(index), {options_.width, options_.height}));
        item->isVisible = item->isHitTestable = false;
    }
    zIndex ? group().insert(*zIndex, item) : group().insert(item);
    addIndexToBoundary(index);
    setOccupiedForColumnRow(true, index);
    cellOfItem_[item.get()] = index;
    return item;
}

void QBGridController::removeItem(const Item& item) {
    // `extract` looks up and erases in one step, so no entry outlives its item. The freed cell can
    // then be buffered again by `updateBoundaryBuffer`.
    if (const auto cell = cellOfItem_.extract(item.get())) setOccupiedForColumnRow(false, cell.mapped());
    item->removeSelf();
}

GridCell QBGridController::cellAt(GridIndex imageIndex) {
    if (options_.images.empty()) {
        expect(options_.getImageForCoordinates, "ERROR : QBGridController : there is no source of images");
        return options_.getImageForCoordinates(*this, imageIndex);
    }
    const auto& row = options_.images[static_cast<std::size_t>(imageIndex.row - 1)];
    // The columns were counted in the first row, so a shorter row is caught here: with rows of 4
    // and 3 cells, column 4 of row 2 fails.
    expect(imageIndex.column <= std::ssize(row), "ERROR : QBGridController : row {} has no record in column {}",
           imageIndex.row, imageIndex.column);
    return row[static_cast<std::size_t>(imageIndex.column - 1)];
}

void QBGridController::bufferBlock(Boundary block) {
    for (int row = block.min.row; row <= block.max.row; ++row) {
        for (int column = block.min.column; column <= block.max.column; ++column) {
            addBufferParamsForColumnRow({column, row});
        }
    }
}

}  // namespace qb
