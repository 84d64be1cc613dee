/*
 * Builds the widgets of the library and applies the current theme to them. Where a theme has an
 * entry for the kind of widget, the method takes its options by value, lets the theme fill the
 * gaps in that copy, and then constructs the widget from it. Checks on the options come after the
 * filling, since the theme may supply what the caller left out. Without a theme most widgets are
 * still built, but a picker wheel is refused.
 */
#include "qbkitlibrary/old/widget/WidgetV1.hpp"

#include "qbkitlibrary/core/modules/QBRequire.hpp"

namespace qb::old {

void WidgetV1::setTheme(const std::string& themeModule) {
    theme_ = require<QBRequire>().load<widget::Theme>(themeModule);
}

Ref<Text> WidgetV1::retinaText(TextParams params, Group* parent) const {
    return (parent ? *parent : stage()).emplace<Text>(std::move(params));
}

Ref<widget::Label> WidgetV1::embossedText(const EmbossedTextParams& params, Group* parent) const {
    return (parent ? *parent : stage())
        .emplace<widget::Label>(TextParams{.text = params.text,
                                           .x = params.x,
                                           .y = params.y,
                                           .width = params.width,
                                           .height = params.height,
                                           .font = params.font,
                                           .fontSize = params.size,
                                           .embossed = true});
}

Ref<widget::Button> WidgetV1::newButton(widget::ButtonOptions options) const {
    if (theme_) theme_->complete(options.look, options.style);
    return make<widget::Button>(options);
}

Ref<widget::Slider> WidgetV1::newSlider(widget::SliderOptions options) const {
    if (theme_) theme_->complete(options.look, options.style);
    // Both picture checks look at the completed options. A caller's `background` with a
    // `fillImage` from the theme passes; the same `background` without a theme gives the warning
    // and null. With neither picture the slider is drawn from shapes.
    if (options.look.background && !options.look.fillImage) {
        print("WARNING: You must also specify a fillImage when using a custom background with the slider widget.");
        return nullptr;
    }
    if (options.look.fillImage && !options.look.background) {
        print("WARNING: You must specify a custom background when using a custom fillImage with the slider widget.");
        return nullptr;
    }
    return make<widget::Slider>(options);
}

// The options are passed on untouched, as a theme has no entry for scroll views.
Ref<widget::ScrollView> WidgetV1::newScrollView(const widget::ScrollViewOptions& options) const {
    return make<widget::ScrollView>(options);
}

// No theme is applied here either, for the same reason.
Ref<widget::TableView> WidgetV1::newTableView(const widget::TableViewOptions& options) const {
    return make<widget::TableView>(options);
}

Ref<widget::TabBar> WidgetV1::newTabBar(widget::TabBarOptions options) const {
    // A theme without an entry for tab bars fills nothing, and the bar is built from the caller's
    // options alone.
    if (theme_) theme_->complete(options.look, options.style);
    return make<widget::TabBar>(options);
}

Ref<widget::PickerWheel> WidgetV1::newPickerWheel(widget::PickerWheelOptions options) const {
    if (!theme_) {
        print("WARNING: The pickerWheel widget requires a visual theme. Use widget.setTheme().");
        return nullptr;
    }
    // Only the entry is required, not the style. A style name that the entry lacks passes this
    // check, adds nothing to the look, and the wheel is still built.
    if (!theme_->pickerWheel) {
        print("WARNING: The widget theme you are using does not support the pickerWheel widget.");
        return nullptr;
    }
    theme_->complete(options.look, options.style);
    return make<widget::PickerWheel>(options);
}

}  // namespace qb::old
