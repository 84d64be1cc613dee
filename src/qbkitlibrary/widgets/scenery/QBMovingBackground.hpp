#pragma once

#include <vector>

#include "qbkitlibrary/ui/images/ImageReference.hpp"
#include "qbkitlibrary/ui/lists/Axis.hpp"

namespace qb {

/// A distance that is drawn afresh for each tile: from `min` up to `max`, or always the same.
struct TileOffset {
    TileOffset(double fixed = 0) : min(fixed), max(fixed) {}
    TileOffset(double least, double most) : min(least), max(most) {}

    double min;
    double max;
};

struct MovingTile {
    ImageReference image;
    /// Along the motion an offset opens a gap after the tile; across it, it shifts the next tile.
    TileOffset offsetX, offsetY;
};

struct MovingBackgroundParams {
    std::vector<MovingTile> images;  ///< They repeat in this order.
    Point sense;                     ///< The direction of motion, along one axis; its length does not matter.
    double velocity = 0;             ///< Points for each call of `moveBackground`; below 0, against the sense.
};

/// An endless band of pictures, of which only about a screenful exists at any time. Its owner moves it each frame.
class QBMovingBackground : public Group {
public:
    explicit QBMovingBackground(MovingBackgroundParams params);

    /// Lays out a screenful afresh, from the bottom or the right edge.
    void initialize();
    /// Makes the tile of that slot, counted from 1, in place of any that it has, and lays it out as a screenful is:
    /// above or left of the tile of the slot before, or against the bottom or right edge when that slot is empty.
    void infoToImage(std::size_t index);
    void setVelocity(double velocity);
    /// Makes the tiles that are about to show, drops those that have left, and moves all by the velocity.
    void moveBackground(std::optional<double> velocity = {});

private:
    struct Slot {
        Ref<DisplayObject> tile;
        Point offset;
    };

    /// Makes a tile of the slot's picture, which has yet to be placed.
    Slot newTile(std::size_t index);
    void fillSlot(std::size_t index);
    /// Where on the axis the centre of a tile lies that follows another, when they travel in that direction.
    double placeBehind(const Slot& leader, const DisplayObject& tile, double direction) const;
    bool isOutOfScreen(const DisplayObject& tile) const;
    bool hasEntered(const DisplayObject& tile) const;

    std::vector<MovingTile> images_;
    Axis axis_;
    double sense_;
    double direction_;  // That of the latest motion, on the axis.
    double velocity_ = 0;
    std::vector<Slot> slots_;  // A ring of whole cycles of the images.
};

}  // namespace qb
