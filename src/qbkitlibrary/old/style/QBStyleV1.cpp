/*
 * Resolves styles against this factory's own default sheet, and then leaves the building to
 * `QBStyle`. The text methods go through `resolveLabel` or `resolve` first, so that `QBStyle`
 * receives finished styles and not keys that it would look up in its own default sheet.
 */
#include "qbkitlibrary/old/style/QBStyleV1.hpp"

namespace qb::old {

Ref<Label> QBStyleV1::newText(const StyleTextParams& params) const {
    StyleTextParams label = resolveLabel(params, "newText");
    // `resolveLabel` has set the alignment to left; the caller's comes back only for a text
    // without a shadow. A centred text with a shadow therefore stays flush left.
    if (!label.style.build().shadowStyle) label.align = params.align;
    return QBStyle::newText(std::move(label));
}

Ref<Label> QBStyleV1::newMultilineText(const StyleTextParams& params) const {
    return QBStyle::newMultilineText(resolveLabel(params, "newMultilineText"));
}

Ref<Label> QBStyleV1::newAlignedText(StyleTextParams params) const {
    params.style = resolve(params.style, params.styleSheet, {&StyleSheet::text, "text"}, "newAlignedText");
    return QBStyle::newAlignedText(params);
}

Ref<UpdatableText> QBStyleV1::newUpdatableText(const StyleTextParams& params) const {
    return QBStyle::newUpdatableText(resolveLabel(params, "newUpdatableText"));
}

Ref<DisplayObject> QBStyleV1::newImage(const ImageReference& image) {
    if (image.builder) return image.builder();
    // A reference without a sheet needs both sizes: a width alone gives null.
    return image.sheet || (image.width && image.height) ? QBStyle::newImage(image) : nullptr;
}

Ref<DisplayObject> QBStyleV1::newBackgroundImage(const ImageReference& image) {
    if (image.builder) return image.builder();
    return image ? QBStyle::newBackgroundImage(image) : nullptr;
}

// The default is consulted only when no sheet is named, so a missing default does not matter to
// calls that bring their own.
StyleSheetRef QBStyleV1::sheetOrDefault(const StyleSheetRef& sheet) const {
    if (sheet) return sheet;
    expect(defaultStyleSheet() != nullptr, "ERROR : QBStyle : getStyleSheet - there is no default style sheet");
    return *defaultStyleSheet();
}

void QBStyleV1::failWithoutDefaultSection(std::string_view sectionName) {
    throw Error(
        fmt::format("ERROR : QBStyle : getStyleSheet - default style sheet table has the value nil in the field "
                    "\"{}\", expected a table instead",
                    sectionName));
}

TextStyle QBStyleV1::resolveText(const StyleRef<TextStyle>& text, const StyleRef<TextStyle>& shadow,
                                 const StyleSheetRef& sheet, std::string_view operation) const {
    constexpr QBStyle::Section<TextStyle> section{&StyleSheet::text, "text"};
    TextStyle style = resolve(text, sheet, section, operation);
    // The caller's shadow wins over the one in the text style.
    if (shadow) style.shadowStyle = shadow;
    // Kept apart because the shadow style is replaced below, before the warning names the key. A
    // shadow without a key needs no lookup and is returned as it is.
    const std::optional<StyleKey> key = style.shadowStyle.key();
    if (!key) return style;

    const auto found = QBStyle::findStyle(style.shadowStyle, sheetOrDefault(sheet), section);
    // An unknown key costs the text its shadow, with a warning, but not the text itself.
    style.shadowStyle = found ? StyleRef<TextStyle>(*found) : StyleRef<TextStyle>();
    if (!found) {
        print("WARNING : QBStyle : {} (shadow) - Style Id {} gave rise to non-table style nil", operation,
              QBStyle::describeKey(*key));
    }
    return style;
}

StyleTextParams QBStyleV1::resolveLabel(StyleTextParams params, std::string_view operation) const {
    // The exchange empties the separate shadow parameter, as the shadow now travels inside the
    // style.
    params.style = resolveText(params.style, std::exchange(params.shadowStyle, {}), params.styleSheet, operation);
    params.align = TextAlign::left;
    return params;
}

}  // namespace qb::old
