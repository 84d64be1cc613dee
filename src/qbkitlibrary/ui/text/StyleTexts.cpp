/*
 * Builds labels from named styles. Each factory adjusts its parameters, has the styles resolved
 * into a look, and passes both to `newStyled`, which creates the label and then applies colours
 * and anchors. A missing main style is an error, while a missing shadow style costs only the
 * shadow and a warning.
 */
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

#include "qbkitlibrary/i18n/QBI18n.hpp"
#include "qbkitlibrary/ui/style/StyleResolution.hpp"

namespace qb::QBStyle {
namespace {

constexpr Section<TextStyle> textSection{&StyleSheet::text, "text"};

// A text's own style and that of its shadows.
struct TextLook {
    TextStyle main;
    // Empty when no shadow is wanted or its key is not in the section.
    std::optional<TextStyle> shadow;
};

TextLook lookOf(const StyleTextParams& params, std::string_view operation) {
    TextLook look{.main = getStyle(params.style, params.styleSheet, textSection, operation)};
    // The caller's shadow style wins over the one in the main style. Both are looked up in the
    // same sheet.
    const auto& shadowStyle = params.shadowStyle ? params.shadowStyle : look.main.shadowStyle;
    look.shadow = findStyle(shadowStyle, params.styleSheet, textSection);
    // Only a key can fail to give a style, since any other reference builds one, so `key()` holds
    // a value here.
    if (shadowStyle && !look.shadow) {
        print("WARNING : QBStyle : {} (shadow) - Style Id {} gave rise to non-table style nil", operation,
              describeKey(*shadowStyle.key()));
    }
    return look;
}

template <class Kind, class... Args>
Ref<Kind> newStyled(const StyleTextParams& params, const TextLook& look, const Args&... args) {
    LabelParams label{.label = params.label,
                      .x = params.x,
                      .y = params.y,
                      .width = params.width,
                      .height = params.height,
                      .font = look.main.font,
                      .size = look.main.size,
                      .align = params.align,
                      .colorForCharacter = params.colorForCharacter};
    // Offsets are passed on only with a shadow style; without them the label makes no shadow. The
    // caller's offsets come first, then the main style's, then a single default one.
    if (look.shadow) {
        label.shadowFont = look.shadow->font;
        label.shadowSize = look.shadow->size;
        label.shadowOffset = params.shadowOffset.empty() ? look.main.shadowOffset : params.shadowOffset;
        if (label.shadowOffset.empty()) label.shadowOffset.emplace_back();
    }
    auto text = make<Kind>(label, args...);
    text->setFillColor(look.main.color);
    if (look.shadow) text->setShadowTextColor(look.shadow->color);
    text->anchorX = params.anchorX;
    text->anchorY = params.anchorY;
    // Set after the two anchors so that the reference point prevails.
    if (params.referencePoint) text->setAnchor(*params.referencePoint);
    return text;
}

}  // namespace

Ref<Label> newText(StyleTextParams params) {
    // Translation has to come before the label is built; an empty label is not looked up.
    if (params.localize && !params.label.empty()) params.label = i18n().t(params.label, params.labelOptions);
    return newStyled<Label>(params, lookOf(params, "newText"));
}

Ref<Label> newMultilineText(StyleTextParams params) {
    params.colorForCharacter.clear();
    return newStyled<Label>(params, lookOf(params, "newMultilineText"));
}

Ref<Label> newAlignedText(const StyleTextParams& params) {
    StyleTextParams plain = params;
    plain.align = TextAlign::left;
    plain.colorForCharacter.clear();
    // The look is given no shadow, so shadow styles and offsets in the parameters have no effect.
    return newStyled<Label>(plain, {.main = getStyle(params.style, params.styleSheet, textSection, "newAlignedText")});
}

Ref<UpdatableText> newUpdatableText(const StyleTextParams& params) {
    return newStyled<UpdatableText>(params, lookOf(params, "newUpdatableText"), params.value, params.stringFormat);
}

}  // namespace qb::QBStyle
