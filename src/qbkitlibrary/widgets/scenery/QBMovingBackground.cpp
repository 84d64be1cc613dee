/*
 * Runs an endless band of pictures across the screen with a ring of slots, few of which hold a
 * tile at once. initialize() lays tiles from the right or bottom edge backwards until one lies off
 * the screen. Each call of moveBackground() then drops tiles that have left, fills an empty slot
 * once the tile ahead of it is in view, and moves the rest. A slot's number picks its picture, so
 * the ring must stay a whole number of cycles for the order to hold where it closes.
 */
#include "qbkitlibrary/widgets/scenery/QBMovingBackground.hpp"

#include <cmath>

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/widgets/base/Travel.hpp"

namespace qb {
namespace {

Size scaledTileSize(const DisplayObject& tile) {
    // A picture flipped by a negative scale still gets a positive size.
    return {std::abs(tile.width() * tile.xScale), std::abs(tile.height() * tile.yScale)};
}

/// The point that lies at `place` on the axis and level with `across`.
Point onTileLine(Axis axis, double place, Point across) {
    return across + stepAlong(axis, place - along(axis, across));
}

}  // namespace

QBMovingBackground::QBMovingBackground(MovingBackgroundParams params)
    : images_(std::move(params.images)),
      axis_(params.sense.x != 0 ? Axis::horizontal : Axis::vertical),
      sense_(signum(along(axis_, params.sense))),
      direction_(sense_) {
    expect(!images_.empty(), "list of images is empty");
    expect((params.sense.x == 0) != (params.sense.y == 0), "Sense must be either vertical or horizontal");
    setVelocity(params.velocity);
    initialize();
}

void QBMovingBackground::initialize() {
    for (Slot& slot : slots_) removeAndReset(slot.tile);
    // One empty cycle keeps the ring from closing on itself while a screenful shows.
    slots_.assign(images_.size(), {});
    // With 3 images and 5 tiles laid, the ring has 3 empty slots and 5 full ones, and the last
    // loop pads it to 9.
    do {
        slots_.emplace_back();
        infoToImage(slots_.size());
    } while (!isOutOfScreen(*slots_.back().tile));
    while (slots_.size() % images_.size() != 0) slots_.emplace_back();
}

void QBMovingBackground::infoToImage(std::size_t index) {
    expect(index >= 1 && index <= slots_.size(), "ERROR: QBMovingBackground - infoToImage - no such slot");
    Slot& slot = slots_[index - 1];
    removeAndReset(slot.tile);
    slot = newTile(index - 1);
    const Slot* previous = index > 1 && slots_[index - 2].tile ? &slots_[index - 2] : nullptr;
    const double place = previous ? placeBehind(*previous, *slot.tile, 1)
                                  : farEdge(axis_, screen().bounds()) - along(axis_, scaledTileSize(*slot.tile)) / 2;
    // A large negative offset could put a tile level with the one before or past it, and the loop
    // in initialize() might then never leave the screen. The tile is removed before the throw, so
    // the slot stays empty.
    if (previous && place >= along(axis_, previous->tile->position())) {
        removeAndReset(slot.tile);
        throw Error("ERROR: QBMovingBackground - an offset takes back a whole tile");
    }
    slot.tile->setPosition(onTileLine(axis_, place, screen().center()));
}

void QBMovingBackground::setVelocity(double velocity) {
    velocity_ = velocity;
    // At a velocity of 0 the last direction stands, as fillSlot() needs it to tell which neighbour
    // leads.
    if (velocity != 0) direction_ = sense_ * signum(velocity);
}

void QBMovingBackground::moveBackground(std::optional<double> velocity) {
    if (velocity) setVelocity(*velocity);
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        Ref<DisplayObject>& tile = slots_[index].tile;
        if (!tile) {
            fillSlot(index);
        } else if (isOutOfScreen(*tile)) {
            removeAndReset(tile);
        }
        if (tile) tile->setPosition(tile->position() + stepAlong(axis_, velocity_ * sense_));
    }
}

QBMovingBackground::Slot QBMovingBackground::newTile(std::size_t index) {
    const MovingTile& description = images_[index % images_.size()];
    const ImageReference& image = description.image;
    expect(image && (image.builder || image.sheet || (image.width && image.height)),
           "ERROR: QBMovingBackground - Images info not provided correctly");
    const auto tile = add(QBStyle::newPicture(description.image));
    // A tile without length would not push the next one along, so laying out a screenful might not
    // end.
    if (along(axis_, scaledTileSize(*tile)) <= 0) {
        tile->removeSelf();
        throw Error("ERROR: QBMovingBackground - a tile has no size");
    }
    const auto draw = [](TileOffset offset) { return randomSource().between(offset.min, offset.max); };
    return {tile, {draw(description.offsetX), draw(description.offsetY)}};
}

void QBMovingBackground::fillSlot(std::size_t index) {
    // The leader is the neighbour ahead in the motion, found round the ring: of 9 slots, slot 0
    // follows slot 8 when the direction is positive, and slot 8 follows slot 0 when it is
    // negative.
    const Slot& leader = slots_[(index + (direction_ > 0 ? slots_.size() - 1 : 1)) % slots_.size()];
    if (!leader.tile || isOutOfScreen(*leader.tile) || !hasEntered(*leader.tile)) return;
    slots_[index] = newTile(index);
    DisplayObject& tile = *slots_[index].tile;
    // Only the part of the leader's offset across the axis matters here; onTileLine() replaces the
    // part along it with the place, which already includes that.
    tile.setPosition(onTileLine(axis_, placeBehind(leader, tile, direction_), screen().center() + leader.offset));
}

double QBMovingBackground::placeBehind(const Slot& leader, const DisplayObject& tile, double direction) const {
    // For a leader at 100 that is 40 long with an offset of 10, a tile 60 long lies at 100 - (10 +
    // 50) = 40 in direction 1, or at 160 in direction -1.
    const double halves = (along(axis_, scaledTileSize(*leader.tile)) + along(axis_, scaledTileSize(tile))) / 2;
    return along(axis_, leader.tile->position()) - direction * (along(axis_, leader.offset) + halves);
}

bool QBMovingBackground::isOutOfScreen(const DisplayObject& tile) const {
    const Bounds area = Bounds::around(tile.position() + position(), scaledTileSize(tile));
    const Bounds visible = screen().bounds();
    // A tile that merely touches an edge counts as out, since none of it shows.
    return area.xMin >= visible.xMax || area.xMax <= visible.xMin || area.yMin >= visible.yMax ||
           area.yMax <= visible.yMin;
}

bool QBMovingBackground::hasEntered(const DisplayObject& tile) const {
    const Bounds area = Bounds::around(tile.position(), scaledTileSize(tile));
    return sense_ > 0 ? farEdge(axis_, area) >= nearEdge(axis_, screen().bounds())
                      : nearEdge(axis_, area) <= farEdge(axis_, screen().bounds());
}

}  // namespace qb
