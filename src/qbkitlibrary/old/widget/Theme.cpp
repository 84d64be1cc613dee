/*
 * Completes a widget's look with the values of a theme. Each overload of `complete` hands its own
 * theme entry and a list of pointers to the options of its look to one shared template, which
 * picks the source and copies what the caller left unset. An option missing from its list would
 * stay unset whatever the theme says, so a new field in a look has to be added here too.
 */
#include "qbkitlibrary/old/widget/Theme.hpp"

namespace qb::old::widget {
namespace {

template <class Look, class... Options>
void fillGaps(Look& look, const std::optional<ThemeEntry<Look>>& entry, const std::string& style,
              Options Look::*... options) {
    // A named style stands on its own: what it leaves unset is not looked up in the entry's
    // general look.
    if (!entry || (!style.empty() && !entry->styles.contains(style))) return;
    const Look& themed = style.empty() ? entry->look : entry->styles.at(style);
    const auto fill = [&](auto option) {
        // What counts is whether a value is present, not what it is. A caller's `emboss` of false
        // or `width` of 0 is kept; a null `sheet` is a gap.
        if (!(look.*option)) look.*option = themed.*option;
    };
    (fill(options), ...);
}

}  // namespace

void Theme::complete(ButtonLook& look, const std::string& style) const {
    using L = ButtonLook;
    fillGaps(look, button, style, &L::font, &L::fontSize, &L::emboss, &L::xOffset, &L::yOffset, &L::labelColor,
             &L::defaultFile, &L::overFile, &L::sheet, &L::defaultIndex, &L::overIndex, &L::width, &L::height,
             &L::baseDir, &L::defaultColor, &L::overColor, &L::strokeColor, &L::strokeWidth, &L::cornerRadius);
}

void Theme::complete(SliderLook& look, const std::string& style) const {
    using L = SliderLook;
    fillGaps(look, slider, style, &L::width, &L::height, &L::leftWidth, &L::fillWidth, &L::cornerRadius, &L::background,
             &L::fillImage, &L::handle, &L::handleWidth, &L::handleHeight, &L::baseDir, &L::fillColor, &L::handleColor,
             &L::handleStroke, &L::bgFill, &L::bgStroke);
}

void Theme::complete(PickerWheelLook& look, const std::string& style) const {
    using L = PickerWheelLook;
    fillGaps(look, pickerWheel, style, &L::width, &L::height, &L::bgWidth, &L::selectionTop, &L::selectionHeight,
             &L::font, &L::fontSize, &L::fontColor, &L::columnColor, &L::maskFile, &L::bgImage, &L::bgImageHeight,
             &L::overlayImage, &L::overlayWidth, &L::overlayHeight, &L::separator, &L::separatorWidth, &L::baseDir);
}

void Theme::complete(TabBarLook& look, const std::string& style) const {
    using L = TabBarLook;
    fillGaps(look, tabBar, style, &L::width, &L::height, &L::background, &L::gradient, &L::topFill, &L::bottomFill);
}

}  // namespace qb::old::widget
