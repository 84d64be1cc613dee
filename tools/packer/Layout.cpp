/*
 * Packs boxes by trial: `layOut` runs through two orders and many sheet widths, and keeps the
 * result of least area. For each attempt `fill` passes the boxes one by one to a fresh
 * `FreeSpace`, which finds a place and cuts it out of what is left.
 */
#include "packer/Layout.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

namespace packer {
namespace {

// Pixels or points between the widths tried; a smaller step tries more sheets and takes longer.
constexpr int widthStep = 6;

/// The unused part of a sheet, kept as all the largest rectangles that fit into it; these overlap one another.
class FreeSpace {
public:
    explicit FreeSpace(Size sheet) : rooms_{{0, 0, sheet.width, sheet.height}} {}

    /// Takes the topmost, then leftmost, place that holds `box`.
    std::optional<Rect> take(Size box) {
        std::optional<Rect> best;
        for (const Rect& room : rooms_) {
            if (room.width < box.width || room.height < box.height) continue;
            if (!best || std::pair(room.y, room.x) < std::pair(best->y, best->x)) {
                best = Rect{room.x, room.y, box.width, box.height};
            }
        }
        if (best) cutOut(*best);
        return best;
    }

private:
    // Replaces each room that the place overlaps by what remains to its left, above, right and
    // below, each as long as the room allows. A box of 4 by 3 in the corner of a 10 by 10 room
    // leaves {4, 0, 6, 10} and {0, 3, 10, 7}; the other two are empty and `add` drops them.
    void cutOut(const Rect& used) {
        // Empties the list first, so that `add` can rebuild it while the old rooms are gone
        // through.
        for (const Rect& room : std::exchange(rooms_, {})) {
            if (!room.overlaps(used)) {
                add(room);
                continue;
            }
            add({room.x, room.y, used.x - room.x, room.height});
            add({room.x, room.y, room.width, used.y - room.y});
            add({used.right(), room.y, room.right() - used.right(), room.height});
            add({room.x, used.bottom(), room.width, room.bottom() - used.bottom()});
        }
    }

    // Keeps the list free of empty rooms and of rooms that lie within another, which also drops
    // duplicates.
    void add(const Rect& room) {
        if (room.width <= 0 || room.height <= 0) return;
        if (std::ranges::any_of(rooms_, [&](const Rect& other) { return other.contains(room); })) return;
        std::erase_if(rooms_, [&](const Rect& other) { return room.contains(other); });
        rooms_.push_back(room);
    }

    std::vector<Rect> rooms_;
};

std::optional<Layout> fill(const std::vector<Size>& boxes, const std::vector<std::size_t>& order, Size sheet) {
    FreeSpace space(sheet);
    // Places are sized up front because they are filled in sorted order but stored in the
    // caller's.
    Layout layout{{}, std::vector<Rect>(boxes.size())};
    for (const std::size_t index : order) {
        const auto place = space.take(boxes[index]);
        if (!place) return std::nullopt;
        layout.places[index] = *place;
        // The size is what the boxes cover, which can be less than the sheet tried.
        layout.size = {std::max(layout.size.width, place->right()), std::max(layout.size.height, place->bottom())};
    }
    return layout;
}

}  // namespace

std::optional<Layout> layOut(const std::vector<Size>& boxes, Size limit) {
    std::optional<Layout> best;
    for (const auto side : {&Size::height, &Size::width}) {
        std::vector<std::size_t> order(boxes.size());
        std::iota(order.begin(), order.end(), 0);
        // Large boxes go first, while there is room for them. Equal ones keep their given order,
        // so the same input gives the same layout.
        std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return boxes[index].*side; });

        for (int width = limit.width; width > 0; width -= widthStep) {
            auto layout = fill(boxes, order, {width, limit.height});
            // Only a strictly smaller area wins, so of equals the first found stays.
            if (layout && (!best || layout->size.area() < best->size.area())) best = std::move(layout);
        }
    }
    return best;
}

}  // namespace packer
