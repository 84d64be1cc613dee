#pragma once

#include <map>
#include <memory>
#include <set>

#include "qbkitlibrary/runtime/QBStage.hpp"
#include "qbkitlibrary/ui/grid/GridOptions.hpp"

namespace qb {

/// Fills a group with a grid of equal cells, of which only those near the screen exist. Update it as the group moves.
class QBGridController : public QBStage {
public:
    /// The cells from `min` to `max`, both included.
    struct Boundary {
        GridIndex min;
        GridIndex max;
    };

    QBGridController(Group& group, GridOptions options);
    /// A controller on the heap, for a caller that keeps several, as the parallax keeps one for each layer.
    static std::unique_ptr<QBGridController> newGridController(Group& group, GridOptions options) {
        return std::make_unique<QBGridController>(group, std::move(options));
    }

    GridLoops getLoops() const { return options_.loops; }
    int columns() const { return dimensions_.column; }
    int rows() const { return dimensions_.row; }
    /// The cells around the screen and the live items.
    const std::optional<Boundary>& boundary() const { return boundary_; }

    /// The cell under a point of the group.
    GridIndex indexForPosition(Point position) const;
    /// The centre of a cell.
    Point positionForIndex(GridIndex index) const;
    /// Which of the images a cell shows; nothing beyond an edge at which the grid does not loop.
    std::optional<GridIndex> imageIndexForIndex(GridIndex index) const;

    /// Makes the buffer hold the cells of a screen whose top-left corner is that point of the group.
    void loadCoordinate(Point corner);
    /// Adds a cell to the buffer, unless it is occupied or has no image.
    void addBufferParamsForColumnRow(GridIndex index);
    /// Makes the boundary that of the insert frame and the live items.
    void updateBoundary();
    /// Makes the buffer hold the free cells within the boundary and in a ring around it.
    void updateBoundaryBuffer();
    /// Widens the boundary to take in a cell.
    void addIndexToBoundary(GridIndex index);

    void setOccupiedForColumnRow(bool isOccupied, GridIndex index);
    bool getOccupiedForColumnRow(GridIndex index) const { return occupied_.contains(index); }

    /// Removes the cells that have left, builds those that have come near, and buffers the next.
    void update(std::optional<int> tick = std::nullopt) override;
    Item addItem(const StageItemParams& params) override;
    void removeItem(const Item& item) override;

private:
    GridCell cellAt(GridIndex imageIndex);
    void bufferBlock(Boundary block);

    GridOptions options_;
    GridIndex dimensions_;
    std::optional<Boundary> boundary_;
    std::set<GridIndex> occupied_;
    // An offset may carry an image beyond the cell that it was built for.
    std::map<const DisplayObject*, GridIndex> cellOfItem_;
};

}  // namespace qb
