#pragma once

#include "engine/display/shapes/Shape.hpp"

namespace engine {

/// A rectangle, with round corners if it is given a radius.
class Rect : public Shape {
public:
    Rect(Point center, Size size, double cornerRadius = 0);
    explicit Rect(const Bounds& area, double cornerRadius = 0) : Rect(area.center(), area.size(), cornerRadius) {}

    double cornerRadius() const { return cornerRadius_; }

    /// Change the rectangle itself, so that its corners and stroke keep their shape.
    void setWidth(double width) override;
    void setHeight(double height) override;

    Bounds localBounds() const override { return Bounds::around({}, size_); }

protected:
    std::vector<Point> outline() const override;
    void drawInside(DrawContext& context, const Paint& paint) const override;

private:
    Size size_;
    double cornerRadius_;
};

}  // namespace engine
