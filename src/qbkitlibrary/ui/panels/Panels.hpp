#pragma once

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/panels/PanelStyles.hpp"
#include "qbkitlibrary/ui/text/Label.hpp"

namespace qb {

/// A picture with a label on it, the two centred together on its position: a header or a holder.
class Plate : public Group {
public:
    Plate(Ref<DisplayObject> background, Ref<Label> label);

    const Ref<DisplayObject>& background() const { return background_; }
    const Ref<Label>& label() const { return label_; }
    /// Each replaces the label's text, whose anchor stays where it is.
    void setText(std::string text) { label_->setText(std::move(text)); }
    void setValue(std::string text) { setText(std::move(text)); }

private:
    Ref<DisplayObject> background_;
    Ref<Label> label_;
};

/// A panel around its origin: a background and, above it, perhaps a border.
class Box : public Group {
public:
    Box(const BoxStyle& style, Size size);

    const Ref<DisplayObject>& background() const { return background_; }
    /// Null when the style has none.
    const Ref<Group>& border() const { return border_; }

private:
    Ref<DisplayObject> background_;
    Ref<Group> border_;
};

struct HeaderParams {
    /// By default a style without a background, which a header cannot do without: callers name theirs.
    StyleRef<HeaderStyle> style = HeaderStyle{};
    std::string label;
    double x = screenAtLoad<DefaultStyleSheet>().centerX;
    double y = screenAtLoad<DefaultStyleSheet>().screenTop;
    std::optional<double> width, height;  ///< Of a tiled background, in place of the style's.
    StyleSheetRef styleSheet;
};

struct HolderParams {
    StyleRef<HolderStyle> style = 1;
    std::string label;
    double x = screenAtLoad<DefaultStyleSheet>().screenRight;
    double y = screenAtLoad<DefaultStyleSheet>().screenTop;
    StyleSheetRef styleSheet;
};

struct BoxParams {
    StyleRef<BoxStyle> style = 1;
    double x = screenAtLoad<DefaultStyleSheet>().centerX;
    double y = screenAtLoad<DefaultStyleSheet>().centerY;
    double width = screenAtLoad<DefaultStyleSheet>().screenWidth;
    double height = screenAtLoad<DefaultStyleSheet>().screenHeight;
    StyleSheetRef styleSheet;
};

namespace QBStyle {

/// A title bar.
Ref<Plate> newHeader(const HeaderParams& params = {});
/// A plate that shows a short value.
Ref<Plate> newHolder(const HolderParams& params = {});
/// A panel of any size.
Ref<Box> newBox(const BoxParams& params = {});

}  // namespace QBStyle
}  // namespace qb
