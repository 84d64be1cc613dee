#pragma once

#include "engine/display/Colorable.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Strokable.hpp"
#include "engine/display/shapes/Fill.hpp"

namespace engine {

struct Mesh;

/// An outline with smooth edges, filled (white at first) and perhaps stroked. Its size does not count the stroke.
class Shape : public DisplayObject, public Colorable, public Strokable {
public:
    /// A picture in place of the plain colour, which then tints it.
    std::optional<ImageFill> fill;

    /// Fills the shape with a gradient, untinted.
    void setGradient(const Gradient& gradient);

    void draw(DrawContext& context) const override;

protected:
    virtual void drawInside(DrawContext& context, const Paint& paint) const;
    /// To be called when the outline changes.
    void reshape();

private:
    mutable Ref<const Mesh> inside_;
};

}  // namespace engine
