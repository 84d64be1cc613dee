/*
 * Applies a fill colour or a blend mode to an object and its parts. Colouring walks down through
 * nested groups, and the walk can pass over whatever counts as a text. Blend modes reach one level
 * down, where a Blendable child takes charge of its own parts.
 */
#include "qbkitlibrary/core/display/QBGraphicsUtils.hpp"

#include <algorithm>

#include "engine/display/Colorable.hpp"
#include "engine/display/Text.hpp"

namespace qb {
namespace {

enum class ColorTexts { no, yes };

/// A group of nothing but texts, such as a label with its shadows, is a text too.
bool isText(const DisplayObject& object) {
    if (dynamic_cast<const Text*>(&object) || dynamic_cast<const PicturedText*>(&object)) return true;
    const auto* group = dynamic_cast<const Group*>(&object);
    // Without the child count an empty group would pass as a text, since all_of holds for no
    // elements.
    return group && group->numChildren() > 0 &&
           std::ranges::all_of(group->children(), [](const auto& child) { return isText(*child); });
}

void colorObjectOrParts(DisplayObject& object, Color color, ColorTexts texts, bool isOutermost) {
    if (texts == ColorTexts::no && isText(object)) return;
    auto* colorable = dynamic_cast<Colorable*>(&object);
    const auto* group = dynamic_cast<Group*>(&object);
    // The outermost group is always opened, even if it takes a colour itself. Further down, a
    // group that takes a colour is coloured as a unit and its children are not visited.
    if (group && (isOutermost || !colorable)) {
        for (const auto& child : group->children()) colorObjectOrParts(*child, color, texts, false);
    } else if (colorable) {
        colorable->setFillColor(color);
    }
}

}  // namespace

void QBGraphicsUtils::setGroupFillColor(DisplayObject& object, Color color) {
    colorObjectOrParts(object, color, ColorTexts::yes, true);
}

void QBGraphicsUtils::setGroupFillColorNoText(DisplayObject& object, Color color) {
    colorObjectOrParts(object, color, ColorTexts::no, true);
}

void QBGraphicsUtils::setGroupBlendMode(DisplayObject& object, BlendMode blendMode) {
    const auto* group = dynamic_cast<Group*>(&object);
    if (!group) {
        object.blendMode = blendMode;
        return;
    }
    // A child that is a plain group gets the mode on itself, and its own children are not touched.
    for (const auto& child : group->children()) {
        if (auto* blendable = dynamic_cast<Blendable*>(child.get())) {
            blendable->setBlendMode(blendMode);
        } else {
            child->blendMode = blendMode;
        }
    }
}

}  // namespace qb
