/*
 * Places objects side by side by summing their sizes and sharing what is left of the segment
 * between the gaps. Three objects of 20 in a segment of 100 with end factors of 1 have 4 spaces of
 * 10, and their middles land on -30, 0 and 30.
 */
#include "qbkitlibrary/core/display/Layout.hpp"

namespace qb {

void QBUtil::distributeAlongAxis(const Distribution& params) {
    const bool isHorizontal = params.coordinate == Coordinate::x;
    const auto sizeOf = [&](const DisplayObject& object) {
        if (params.measure) return params.measure(object);
        return isHorizontal ? object.width() : object.height();
    };

    double total = 0;
    for (const auto& object : params.objects) total += sizeOf(*object);
    const double spaces =
        static_cast<double>(std::ssize(params.objects) - 1) + params.leftSpaceSizeFactor + params.rightSpaceSizeFactor;
    // One object without end spaces has nothing to share the room with, and is centred.
    const double inner = spaces > 0 ? (params.segmentSize - total) / spaces : 0;

    // Half the occupied length lies on either side of 0. Objects too big for the segment make
    // `inner` negative and overlap.
    double edge = inner * params.leftSpaceSizeFactor - (total + inner * spaces) / 2;
    for (const auto& object : params.objects) {
        const double size = sizeOf(*object);
        (isHorizontal ? object->x : object->y) = edge + size / 2;
        edge += size + inner;
    }
}

}  // namespace qb
