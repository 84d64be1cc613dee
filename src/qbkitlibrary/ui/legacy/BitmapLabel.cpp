/*
 * Builds a text label from a bitmap font whose spacing can be overridden per font name through an
 * optional configuration module. The spacing goes into the font first, then the label takes the
 * line size from it.
 */
#include "qbkitlibrary/ui/legacy/BitmapLabel.hpp"

#include "qbkitlibrary/ui/fonts/QBBitmapText.hpp"

namespace qb {
namespace {

Ref<const BitmapFont> spacedFont(const std::string& name) {
    auto font = require<QBBitmapText>().loadFont(name);
    expect(font, "ERROR : QBUI : createBitmapLabel - cant find font {}", name);
    const auto* config = findModule<ConfigBitmapLabels>();
    if (!config || !config->fonts.contains(name)) return font;

    const auto& spacing = config->fonts.at(name);
    // The loaded font is copied before its advances change, so that other texts which use it keep
    // their own spacing.
    const auto spaced = std::make_shared<BitmapFont>(*font);
    const double charSpacing = isHighResolution() ? spacing.charSpacing2x : spacing.charSpacing;
    for (auto& [code, glyph] : spaced->chars) glyph.xadvance += charSpacing;
    // This comes after the loop, so a configured space width stands as it is, without the
    // character spacing on top.
    if (const auto spaceWidth = isHighResolution() ? spacing.spaceWidth2x : spacing.spaceWidth) {
        spaced->chars[U' '].xadvance = *spaceWidth;
    }
    return spaced;
}

}  // namespace

BitmapLabel::BitmapLabel(const BitmapLabelParams& params)
    : BitmapString({.text = params.text, .x = params.x, .y = params.y, .align = TextAlign::center}) {
    const auto font = spacedFont(params.fontName);
    // setTextScale multiplies this value, so it has to be set first.
    base_ = font->base;
    setTextScale(1);
    setFont(font);
    if (isHighResolution()) setScale(0.5);
}

}  // namespace qb
