#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"

#include "qbkitlibrary/ui/buttons/ButtonFace.hpp"
#include "qbkitlibrary/ui/style/Localization.hpp"
#include "qbkitlibrary/ui/style/StyleResolution.hpp"

namespace qb::QBStyle {
namespace {

void findFrames(ButtonStyle& style) {
    const auto sheet = style.sheet.load();
    style.sheet.loaded = sheet;
    if (style.defaultImage && style.overImage) {
        const int released = getImageFrameByName(*sheet, style.defaultImage);
        style.defaultImage = released;
        style.overImage = getImageFrameByName(*sheet, style.overImage);
        style.width = sheet->frame(released).fullSize().width;
        style.height = sheet->frame(released).fullSize().height;
        return;
    }
    expect(style.nineSlice, "ERROR : QBStyle : Cant find button image frame\nnil");
    style.defaultImage = style.overImage = std::nullopt;
    // From the middle, then clockwise from the top left; each piece's released frame before its pressed one.
    for (const std::size_t piece : {4, 0, 1, 2, 5, 8, 7, 6, 3}) {
        auto& slice = (*style.nineSlice)[piece];
        const int released = getImageFrameByName(*sheet, slice.normal);
        slice = {released, getImageFrameByName(*sheet, slice.over)};
    }
}

// The style's options with what the caller adds to any button.
PushButtonParams optionsFor(const ButtonParams& params) {
    PushButtonParams options = getButtonParamsForStyle(params.style, params.styleSheet);
    options.id = params.id;
    options.label = params.label;
    options.onPress = params.onPress;
    options.onRelease = params.onRelease;
    options.onDrag = params.onDrag;
    options.onEvent = params.onEvent;
    options.extraContent = params.extraContent;
    return options;
}

}  // namespace

PushButtonParams getButtonParamsForStyle(const StyleRef<ButtonStyle>& style, const StyleSheetRef& styleSheet) {
    ButtonStyle look = getStyle(style, styleSheet, {&StyleSheet::buttons, "buttons"}, "getButtonParamsForStyle");
    if (look.localize) look = localized(std::move(look));
    if (look.sheet) findFrames(look);
    return {.style = std::move(look)};
}

Ref<PushButton> newButton(const ButtonParams& params) {
    PushButtonParams options = optionsFor(params);
    if (params.width) options.style.width = params.width;
    if (params.height) options.style.height = params.height;
    if (params.labelWidth) options.style.labelWidth = params.labelWidth;
    if (params.labelHeight) options.style.labelHeight = params.labelHeight;
    if (params.labelAlign) options.style.labelAlign = params.labelAlign;
    options.center = Point{params.x, params.y};
    return make<PushButton>(std::move(options));
}

Ref<StateButton> newStateButton(const StateButtonParams& params) {
    std::vector<ButtonState> states;
    for (const ButtonParams& state : params.states) {
        PushButtonParams options = optionsFor(state);
        if (!options.style.labelWidth) options.style.labelWidth = state.labelWidth;
        if (!options.style.labelHeight) options.style.labelHeight = state.labelHeight;
        if (!options.style.labelAlign) options.style.labelAlign = state.labelAlign;
        states.push_back({state.state, std::move(options)});
    }
    auto button = QBStateButton::newButton(std::move(states), params.initialState);
    button->setPosition({params.x, params.y});
    return button;
}

}  // namespace qb::QBStyle
