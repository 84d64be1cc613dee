#pragma once

#include <optional>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// Anchors an object at the reference point or, where none is given, at the fractions.
inline void anchorAt(DisplayObject& object, std::optional<ReferencePoint> referencePoint, Point fractions) {
    const Point anchor = referencePoint ? anchorOf(*referencePoint) : fractions;
    object.anchorX = anchor.x;
    object.anchorY = anchor.y;
}

}  // namespace qb
