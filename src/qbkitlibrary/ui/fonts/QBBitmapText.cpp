/*
 * Finds a bitmap font by name and builds a text with it, or hands the text to the engine when
 * there is none. An entry in `fonts_` marks a name as tried, even if its font is null, so
 * `newText` tries to load only names without an entry.
 */
#include "qbkitlibrary/ui/fonts/QBBitmapText.hpp"

#include "qbkitlibrary/core/display/TextReplacement.hpp"

namespace qb {

Ref<const BitmapFont> QBBitmapText::loadFont(const std::string& name, const std::string& path) {
    // Makes the entry before the load, so that a failed load leaves a null behind.
    Ref<const BitmapFont>& font = fonts_[name];
    try {
        if (!font) font = bmf::load(name + ".fnt", path);
    } catch (const Error&) {
        // Most names are those of the platform's own fonts, which have no such file.
    }
    return font;
}

AnyText QBBitmapText::newText(const TextParams& params, const CharacterColors& colorForCharacter) {
    const auto font = fonts_.contains(params.font) ? fonts_[params.font] : loadFont(params.font);
    // Colours for single characters are not passed on here.
    if (!font) return engine::newText(params);
    return bmf::newString({.font = font,
                           .text = params.text,
                           .x = params.x,
                           .y = params.y,
                           .width = params.width,
                           .height = params.height,
                           .fontSize = params.fontSize,
                           .align = params.align,
                           .colorForCharacter = colorForCharacter});
}

void QBBitmapText::overwriteDisplayNewText() {
    overwritesNewText_ = true;
    // The function keeps `this`, so this object has to outlive its use.
    provide<TextReplacement>().newText = [this](const TextParams& params) {
        return std::visit([](const auto& text) -> Ref<DisplayObject> { return text; }, newText(params));
    };
}

}  // namespace qb
