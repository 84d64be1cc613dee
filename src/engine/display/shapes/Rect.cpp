/*
 * Resizing changes the rectangle's own size, with negative values taken as zero, and then calls
 * reshape so that the next draw does not use the old mesh. Drawing takes a plain quad for an
 * upright rectangle with sharp corners and the mesh otherwise.
 */
#include "engine/display/shapes/Rect.hpp"

#include "engine/display/shapes/RoundedOutline.hpp"
#include "engine/render/DrawContext.hpp"

namespace engine {

Rect::Rect(Point center, Size size, double cornerRadius)
    : size_{std::max(size.width, 0.0), std::max(size.height, 0.0)}, cornerRadius_(cornerRadius) {
    setPosition(center);
}

void Rect::setWidth(double width) {
    size_.width = std::max(width, 0.0);
    reshape();
}

void Rect::setHeight(double height) {
    size_.height = std::max(height, 0.0);
    reshape();
}

std::vector<Point> Rect::outline() const { return roundedOutline(size_, cornerRadius_); }

void Rect::drawInside(DrawContext& context, const Paint& paint) const {
    // Soft edges would show as a seam between upright rectangles that touch.
    const bool isUpright = context.toPixels().b == 0 && context.toPixels().c == 0;
    if (cornerRadius_ <= 0 && isUpright) return context.addQuad(localBounds(), paint);
    Shape::drawInside(context, paint);
}

}  // namespace engine
