#pragma once

#include <memory>

#include "qbkitlibrary/ui/grid/ParallaxStyle.hpp"
#include "qbkitlibrary/ui/style/StyleRef.hpp"

namespace qb {

/// Endless grids, one above the other, each of which makes its own share of a common movement.
class QBParallax : public Group {
public:
    explicit QBParallax(const ParallaxStyle& options);
    ~QBParallax() override;
    QBParallax(const QBParallax&) = delete;
    QBParallax& operator=(const QBParallax&) = delete;

    double velocity;
    Point orientation;

    /// Moves the layers; the group itself stays.
    void move(double dx, double dy);
    /// Moves the group to a point, and each layer only by its share of the way.
    void setPosition(double toX, double toY);
    using Group::setPosition;
    /// Empties the layers; at their next move they build the cells from that point of the grid on.
    void loadPosition(double gridX, double gridY);

    /// Begins to move by `velocity` along `orientation` at every frame.
    void start();
    void stop() { ticking_.remove(); }

    /// The controller of a layer, counted from 1 in the order given.
    QBGridController& layer(int number) const;

private:
    struct Layer {
        Ref<Group> group;
        std::unique_ptr<QBGridController> controller;
        Point velocityFactor;
    };

    void onRemoved() override { stop(); }
    /// Moves every layer by its share of `step`, less the part of it that the group has made.
    void moveLayers(Point step, Point madeByGroup);

    std::vector<Layer> layers_;
    Listener ticking_;
};

struct ParallaxParams {
    StyleRef<ParallaxStyle> style = 1;
    StyleSheetRef styleSheet;
};

namespace QBStyle {

/// A parallax in a style of the sheet, standing still.
Ref<QBParallax> newParallax(const ParallaxParams& params = {});

}  // namespace QBStyle
}  // namespace qb
