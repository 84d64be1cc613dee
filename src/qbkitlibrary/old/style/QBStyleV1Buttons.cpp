/*
 * Turns button styles into the options of the first widget library and builds push buttons and
 * state buttons from them. A style is resolved first, `widgetLookOf` translates its appearance,
 * and `withCallersPart` adds the label and handlers of the caller. The widget library then creates
 * the button, which is placed afterwards.
 */
#include "qbkitlibrary/old/style/QBStyleV1.hpp"
#include "qbkitlibrary/old/widget/WidgetV1.hpp"
#include "qbkitlibrary/ui/buttons/ButtonFace.hpp"

namespace qb::old {
namespace {

constexpr QBStyle::Section<ButtonStyle> kButtonSection{&StyleSheet::buttons, "buttons"};

// Takes the style by value because a sheet's frame overwrites its size. Fields that are not set
// here are left to the widget library.
widget::ButtonLook widgetLookOf(ButtonStyle style) {
    widget::ButtonLook look;
    if (style.sheet) {
        const auto sheet = style.sheet.load();
        const int released = getImageFrameByName(*sheet, style.defaultImage);
        look.sheet = sheet;
        look.defaultIndex = released;
        // Without a frame of its own the pressed look is the released one.
        if (style.overImage) look.overIndex = getImageFrameByName(*sheet, style.overImage);
        // The released frame decides the size, before trimming: a style of 100 by 40 with a frame
        // of 64 by 32 gives a button of 64 by 32.
        style.width = sheet->frame(released).fullSize().width;
        style.height = sheet->frame(released).fullSize().height;
    }
    look.width = style.width;
    look.height = style.height;
    look.font = style.font;
    look.fontSize = style.fontSize;
    // What a style leaves at its default stays open for the widget library's theme.
    if (style.emboss) look.emboss = true;
    // Zero means "not set" here, so a style cannot force an offset of 0 against the theme.
    if (style.labelXOffset != 0) look.xOffset = style.labelXOffset;
    if (style.labelYOffset != 0) look.yOffset = style.labelYOffset;
    if (const auto& color = style.labelColor) {
        // A style without a pressed label colour gets the widget library's default for it, not its
        // own normal colour.
        look.labelColor = {color->normal, color->over.value_or(widget::LabelColors{}.over)};
    }
    if (style.shape && style.shape->fillColor) {
        look.defaultColor = style.shape->fillColor->normal;
        look.overColor = style.shape->fillColor->over;
    }
    // The fill has a colour for each look, but only the normal colour of the stroke is passed on.
    if (style.shape && style.shape->strokeColor) look.strokeColor = style.shape->strokeColor->normal;
    return look;
}

// Leaves the look as the style made it. `onReleaseOutside` is not copied, so `newButton` sets it
// itself.
widget::ButtonOptions withCallersPart(widget::ButtonOptions options, const ButtonParamsV1& params) {
    options.id = params.id;
    options.label = params.label;
    options.labelWidth = params.labelWidth;
    options.labelHeight = params.labelHeight;
    options.onPress = params.onPress;
    options.onDrag = params.onDrag;
    options.onRelease = params.onRelease;
    options.onEvent = params.onEvent;
    return options;
}

ReferencePoint referencePointOf(TextAlign align) {
    if (align == TextAlign::center) return ReferencePoint::center;
    return align == TextAlign::left ? ReferencePoint::centerLeft : ReferencePoint::centerRight;
}

}  // namespace

widget::ButtonOptions QBStyleV1::getButtonParamsForStyle(const StyleRef<ButtonStyle>& style,
                                                         const StyleSheetRef& styleSheet) const {
    return {.look = widgetLookOf(resolve(style, styleSheet, kButtonSection, "getButtonParamsForStyle"))};
}

Ref<widget::Button> QBStyleV1::newButton(const ButtonParamsV1& params) const {
    // Kept beyond the conversion because the label's alignment is needed below, and `widgetLookOf`
    // does not carry it over.
    const auto style = resolve(params.style, params.styleSheet, kButtonSection, "getButtonParamsForStyle");
    auto options = withCallersPart(getButtonParamsForStyle(style), params);
    options.onReleaseOutside = params.onReleaseOutside;
    auto button = require<WidgetV1>().newButton(std::move(options));
    button->setPosition({params.x, params.y});

    widget::Label& label = button->label();
    label.anchorChildren = true;
    // The style's alignment wins; the caller's reference point counts only when the style has
    // none. A left-aligned label is anchored at the middle of its left edge.
    label.setAnchor(style.labelAlign ? referencePointOf(*style.labelAlign) : params.labelReferencePoint);
    return button;
}

Ref<StateButtonV1> QBStyleV1::newStateButton(const StateButtonParamsV1& params) const {
    const auto button = std::make_shared<StateButtonV1>();
    for (const ButtonParamsV1& state : params.states) {
        // Each state is resolved with its own style and sheet. The x and y of a single state are
        // not used; only the position of the whole button counts.
        auto options = withCallersPart(getButtonParamsForStyle(state.style, state.styleSheet), state);
        button->addState(state.state, require<WidgetV1>().newButton(std::move(options)));
    }
    // Must follow the loop, so that the initial state has already been added when it is selected.
    button->setState(params.initialState);
    button->setPosition({params.x, params.y});
    return stage().add(button);
}

}  // namespace qb::old
