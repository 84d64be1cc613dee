#pragma once

#include "qbkitlibrary/ui/grid/GridOptions.hpp"

namespace qb {

struct ParallaxLayer {
    GridOptions grid;
    double layerXOffset = 0;
    double layerYOffset = 0;
    Point velocityFactor{1, 1};  ///< The share of the common movement that the layer makes.
    int zIndex = 1;              ///< By default beneath the layers that are listed before it.
};

struct ParallaxStyle {
    std::vector<ParallaxLayer> layers;
    double velocity = 1;  ///< Points a frame.
    Point orientation{-1, 0};
};

}  // namespace qb
