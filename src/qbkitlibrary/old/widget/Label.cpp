/*
 * Stacks up to three copies of one text to give an embossed look, and keeps their string and size
 * in step.
 */
#include "qbkitlibrary/old/widget/Label.hpp"

namespace qb::old::widget {

Label::Label(TextParams params) : firstSize_(params.fontSize) {
    setPosition({params.x, params.y});
    // Cleared before the layers copy params, so that no single layer is asked to emboss itself.
    const bool embossed = std::exchange(params.embossed, false);
    const auto addLayer = [&](Point offset, Color color) {
        auto layer = emplace<Text>(params);
        layer->setPosition(offset);
        layer->setFillColor(color);
        return layer;
    };
    if (embossed) {
        highlight_ = addLayer({0.5, 1}, Color::bytes(255, 255, 255, 140));
        shadow_ = addLayer({-0.5, -1}, Color::bytes(0, 0, 0, 20));
    }
    // Added last, so that it covers the other two.
    label_ = addLayer({}, Color::gray(0));
}

void Label::setText(const std::string& text) {
    // The first two are null on a plain label.
    for (const auto& layer : {highlight_, shadow_, label_}) {
        if (layer) layer->setText(text);
    }
}

void Label::setSize(std::optional<double> size) {
    for (const auto& layer : {highlight_, shadow_, label_}) {
        if (layer) layer->setFontSize(size.value_or(firstSize_));
    }
}

}  // namespace qb::old::widget
