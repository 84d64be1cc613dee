#pragma once

#include "engine/base/Geometry.hpp"

namespace qb {

/// A pair among a widget's parameters, of which a caller may give one half and leave the other at its preset.
template <int presetX, int presetY>
struct PresetPoint {
    double x = presetX;
    double y = presetY;

    constexpr operator engine::Point() const { return {x, y}; }
};

}  // namespace qb
