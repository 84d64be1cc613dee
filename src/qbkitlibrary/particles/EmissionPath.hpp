#pragma once

#include <vector>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

struct EmissionPathParams {
    /// Each line begins where the one before it ends, the first at the emitter's origin.
    struct Line {
        double length = 0;
        double angle = 0;  ///< Degrees clockwise from the emitter's x axis.
    };

    std::vector<Line> lines;
    bool useEmitterRotation = false;  ///< Otherwise each line adds its angle to the direction of its particles.
    bool cornersOnly = false;         ///< Particles are born where the lines begin, not along them.
    bool visible = false;
};

/// A chain of lines inside an emitter, along which its particles are born.
class EmissionPath : public Group {
public:
    struct Spot {
        Point position;   ///< In content coordinates.
        double turn = 0;  ///< Added to the emitter's rotation.
    };

    explicit EmissionPath(EmissionPathParams params);

    bool isEmpty() const { return params_.lines.empty(); }
    /// A random place on a path that is not empty. Every line is as likely as any other, whatever its length.
    Spot pickSpot() const;

private:
    EmissionPathParams params_;
    std::vector<Point> corners_{Point{}};
};

}  // namespace qb
