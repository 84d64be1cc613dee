/*
 * Builds a text out of separate pieces, one for the main text and one for each shadow offset. The
 * constructor and both factories lead to `addText`, which picks the engine's text or the bitmap
 * font for each piece. Later changes of text go to every piece, while the main text and the
 * shadows are coloured separately.
 */
#include "qbkitlibrary/ui/text/Label.hpp"

#include "qbkitlibrary/ui/fonts/QBBitmapText.hpp"

namespace qb {

Label::Label(const LabelParams& params) : text_(params.label) {
    anchorChildren = true;
    setPosition({params.x, params.y});
    TextParams piece{.text = text_,
                     .width = params.width,
                     .height = params.height,
                     .font = params.font,
                     .fontSize = params.size,
                     .align = params.align,
                     .embossed = params.embossed};
    main_ = addText(piece, params.colorForCharacter);

    // The shadows reuse the main piece's text, box and alignment; only font, size and position
    // differ.
    piece.font = params.shadowFont.value_or(params.font);
    piece.fontSize = params.shadowSize.value_or(params.size);
    for (const Point offset : params.shadowOffset) {
        piece.x = offset.x;
        piece.y = offset.y;
        textShadows_.push_back(addText(piece, {}));
    }
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    const auto show = [this](const auto& piece) { piece->setText(text_); };
    std::visit(show, main_);
    for (const auto& shadow : textShadows_) std::visit(show, shadow);
}

void Label::setFillColor(Color color) {
    Colorable::setFillColor(color);
    std::visit([&](const auto& piece) { piece->setFillColor(color); }, main_);
}

void Label::setShadowTextColor(Color color) {
    for (const auto& shadow : textShadows_) std::visit([&](const auto& piece) { piece->setFillColor(color); }, shadow);
}

AnyText Label::addText(const TextParams& params, const CharacterColors& colors) {
    auto& bitmapText = require<QBBitmapText>();
    AnyText text = bitmapText.overwritesNewText() ? bitmapText.newText(params, colors) : newText(params);
    // Index 1 is the back of the group, so the main text, added first, stays on top. Offsets {2,
    // 2} and {4, 4} give, from back to front, {4, 4}, {2, 2}, main.
    std::visit([this](const auto& piece) { insert(1, piece); }, text);
    return text;
}

Ref<Label> QBText::newText(LabelParams params) {
    params.shadowOffset.clear();
    return make<Label>(params);
}

Ref<Label> QBText::newShadowText(LabelParams params) {
    // The constructor makes no shadow without an offset, hence one default point.
    if (params.shadowOffset.empty()) params.shadowOffset.emplace_back();
    return make<Label>(params);
}

}  // namespace qb
