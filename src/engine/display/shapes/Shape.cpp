/*
 * Paints the inside of closed outlines, then the stroke over it. The inside's mesh is built at the
 * first draw that needs it and kept until reshape drops it.
 */
#include "engine/display/shapes/Shape.hpp"

#include "engine/render/DrawContext.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

void Shape::setGradient(const Gradient& gradient) {
    fill.emplace(gradient);
    // The fill colour tints the fill, so an earlier one would stain the gradient.
    setFillColor({});
}

void Shape::draw(DrawContext& context) const {
    if (isClosed()) drawInside(context, fill ? fill->paint(localBounds(), fillColor()) : Paint{.color = fillColor()});
    drawStroke(context);
}

void Shape::drawInside(DrawContext& context, const Paint& paint) const {
    if (!inside_) inside_ = std::make_shared<Mesh>(Mesh::filling(outline()));
    context.addMesh(inside_, paint);
}

void Shape::reshape() {
    inside_ = nullptr;
    reshapeStroke();
}

}  // namespace engine
