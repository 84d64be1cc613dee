#pragma once

#include <functional>
#include <vector>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// The anchor of a reference point: `x` is `anchorX` and `y` is `anchorY`.
constexpr Point anchorForReferencePoint(ReferencePoint point) { return anchorOf(point); }
/// The same.
constexpr Point convertReferencePointConstantsToAnchor(ReferencePoint point) { return anchorOf(point); }

namespace QBUtil {

enum class Coordinate { x, y };

struct Distribution {
    std::vector<Ref<DisplayObject>> objects;
    Coordinate coordinate = Coordinate::x;
    double segmentSize = 0;
    /// An object's size; by default its width along x and its height along y.
    std::function<double(const DisplayObject&)> measure;
    /// The spaces at the two ends, as multiples of the space between two objects.
    double leftSpaceSizeFactor = 1;
    double rightSpaceSizeFactor = 1;
};

/// Spreads objects evenly along a segment that is centred on 0.
void distributeAlongAxis(const Distribution& params);

}  // namespace QBUtil
}  // namespace qb
