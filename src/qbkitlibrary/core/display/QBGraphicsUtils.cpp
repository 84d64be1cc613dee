#include "qbkitlibrary/core/display/QBGraphicsUtils.hpp"

#include "engine/display/Colorable.hpp"
#include "engine/display/Text.hpp"

namespace qb {
namespace {

enum class ColorTexts { no, yes };

void colorObjectOrParts(DisplayObject& object, Color color, ColorTexts texts, bool isOutermost) {
    if (texts == ColorTexts::no && dynamic_cast<Text*>(&object)) return;
    auto* colorable = dynamic_cast<Colorable*>(&object);
    const auto* group = dynamic_cast<Group*>(&object);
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
    for (const auto& child : group->children()) {
        if (auto* blendable = dynamic_cast<Blendable*>(child.get())) {
            blendable->setBlendMode(blendMode);
        } else {
            child->blendMode = blendMode;
        }
    }
}

}  // namespace qb
