#pragma once

#include "qbkitlibrary/i18n/TextOptions.hpp"
#include "qbkitlibrary/ui/text/TextStyle.hpp"
#include "qbkitlibrary/ui/text/UpdatableText.hpp"

namespace qb {

struct StyleTextParams {
    StyleRef<TextStyle> style = 1;
    std::string label;
    double x = 0;
    double y = 0;
    double width = 0;  ///< Lines wrap at this width; 0 leaves them as long as they are.
    double height = 0;
    TextAlign align = TextAlign::left;
    std::optional<ReferencePoint> referencePoint;  ///< Wins over the anchors.
    double anchorX = 0.5;
    double anchorY = 0.5;
    StyleRef<TextStyle> shadowStyle;  ///< These two in place of the style's.
    std::vector<Point> shadowOffset;
    bool localize = false;  ///< `newText` translates the label, with `labelOptions`.
    TextOptions labelOptions;
    CharacterColors colorForCharacter;
    double value = 0;  ///< What `newUpdatableText` shows, through `stringFormat`.
    std::string stringFormat = "%d";
    StyleSheetRef styleSheet;
};

namespace QBStyle {

/// A text in the font, size and colour of its style, with shadows if it has a shadow style.
Ref<Label> newText(StyleTextParams params = {});
/// The same, never translated and in one colour.
Ref<Label> newMultilineText(StyleTextParams params = {});
/// The same, never shadowed and always flush left.
Ref<Label> newAlignedText(const StyleTextParams& params = {});
/// A number that can count towards another.
Ref<UpdatableText> newUpdatableText(const StyleTextParams& params = {});

}  // namespace QBStyle
}  // namespace qb
