#pragma once

#include "qbkitlibrary/old/widget/Button.hpp"
#include "qbkitlibrary/old/widget/PickerWheel.hpp"
#include "qbkitlibrary/old/widget/ScrollView.hpp"
#include "qbkitlibrary/old/widget/Slider.hpp"
#include "qbkitlibrary/old/widget/TabBar.hpp"
#include "qbkitlibrary/old/widget/TableView.hpp"

namespace qb::old {

/// The text of an embossed label, which is smaller than a plain one unless told otherwise.
struct EmbossedTextParams {
    std::string text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::string font;  ///< The system's by default.
    double size = 12;
};

/// The first widget library, "widget-v1": it builds widgets on top of the stage, in the look of its theme.
class WidgetV1 {
public:
    static constexpr std::string_view version = "0.7";

    /// Asks the loader for a `widget::Theme`, for the widgets made from now on. One that fails to load leaves none.
    void setTheme(const std::string& themeModule);
    const widget::Theme* theme() const { return theme_.get(); }

    /// A plain text.
    Ref<Text> retinaText(TextParams params, Group* parent = nullptr) const;
    /// A black text over a highlight and a shadow.
    Ref<widget::Label> embossedText(const EmbossedTextParams& params, Group* parent = nullptr) const;

    Ref<widget::Button> newButton(widget::ButtonOptions options = {}) const;
    /// Null, after a warning, when only one of the bar's two pictures is given.
    Ref<widget::Slider> newSlider(widget::SliderOptions options = {}) const;
    Ref<widget::ScrollView> newScrollView(const widget::ScrollViewOptions& options = {}) const;
    Ref<widget::TableView> newTableView(const widget::TableViewOptions& options = {}) const;
    Ref<widget::TabBar> newTabBar(widget::TabBarOptions options = {}) const;
    /// Null, after a warning, unless the theme has an entry for picker wheels.
    Ref<widget::PickerWheel> newPickerWheel(widget::PickerWheelOptions options = {}) const;

private:
    Ref<const widget::Theme> theme_;
};

}  // namespace qb::old
