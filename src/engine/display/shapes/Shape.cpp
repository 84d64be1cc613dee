#include "engine/display/shapes/Shape.hpp"

#include "engine/render/DrawContext.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

void Shape::setGradient(const Gradient& gradient) {
    fill.emplace(gradient);
    setFillColor({});
}

void Shape::draw(DrawContext& context) const {
    if (isClosed()) drawInside(context, fill ? fill->paint(localBounds(), fillColor()) : Paint{.color = fillColor()});
    if (strokeWidth <= 0) return;
    if (!stroke_ || strokedWidth_ != strokeWidth) {
        stroke_ = std::make_shared<Mesh>(Mesh::stroking(outline(), strokeWidth, isClosed()));
        strokedWidth_ = strokeWidth;
    }
    context.addMesh(stroke_, {.color = strokeColor});
}

void Shape::drawInside(DrawContext& context, const Paint& paint) const {
    if (!inside_) inside_ = std::make_shared<Mesh>(Mesh::filling(outline()));
    context.addMesh(inside_, paint);
}

void Shape::reshape() { inside_ = stroke_ = nullptr; }

}  // namespace engine
