#pragma once

#include "engine/display/Colorable.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/shapes/Fill.hpp"

namespace engine {

struct Mesh;

/// An outline with smooth edges, filled (white at first) and perhaps stroked. Its size does not count the stroke.
class Shape : public DisplayObject, public Colorable {
public:
    /// A picture in place of the plain colour, which then tints it.
    std::optional<ImageFill> fill;
    double strokeWidth = 0;  ///< Centred on the outline.
    Color strokeColor;

    /// Fills the shape with a gradient, untinted.
    void setGradient(const Gradient& gradient);

    void draw(DrawContext& context) const override;

protected:
    /// The corners, in local coordinates.
    virtual std::vector<Point> outline() const = 0;
    /// An open outline has no inside.
    virtual bool isClosed() const { return true; }
    virtual void drawInside(DrawContext& context, const Paint& paint) const;
    /// To be called when the outline changes.
    void reshape();

private:
    mutable Ref<const Mesh> inside_;
    mutable Ref<const Mesh> stroke_;
    mutable double strokedWidth_ = 0;
};

}  // namespace engine
