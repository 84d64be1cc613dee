#pragma once

#include "engine/base/Color.hpp"

namespace engine {

/// Whatever takes a fill colour: the colour of a shape or text, the tint of a picture. A group that passes a colour on
/// to its parts can be one too.
class Colorable {
public:
    virtual ~Colorable() = default;

    const Color& fillColor() const { return fillColor_; }
    virtual void setFillColor(Color color) { fillColor_ = color; }

private:
    Color fillColor_;
};

}  // namespace engine
