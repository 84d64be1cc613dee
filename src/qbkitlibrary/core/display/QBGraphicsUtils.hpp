#pragma once

#include "engine/base/Color.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A display object that passes a blend mode on to its parts.
class Blendable {
public:
    virtual ~Blendable() = default;
    virtual void setBlendMode(BlendMode blendMode) = 0;
};

/// Marks a display object that counts as a text although it is made of pictures.
class PicturedText {
public:
    virtual ~PicturedText() = default;
};

namespace QBGraphicsUtils {

/// Colours the object or, for a group, everything in it that takes a colour.
void setGroupFillColor(DisplayObject& object, Color color);
/// The same, leaving texts as they are.
void setGroupFillColorNoText(DisplayObject& object, Color color);
/// Sets the blend mode of the object or, for a group, of its direct children.
void setGroupBlendMode(DisplayObject& object, BlendMode blendMode);

}  // namespace QBGraphicsUtils
}  // namespace qb
