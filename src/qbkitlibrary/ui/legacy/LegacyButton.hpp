#pragma once

#include <functional>

#include "qbkitlibrary/ui/legacy/BitmapLabel.hpp"
#include "qbkitlibrary/ui/legacy/LegacyLabel.hpp"

namespace qb {

class LegacyButton;

/// An object of the caller's, or a picture file.
using LegacyImageSource = std::variant<Ref<DisplayObject>, std::string>;

struct LegacyButtonEvent {
    enum class Phase { press, release };

    Phase phase = Phase::press;
    std::string id;
    bool isActive = true;
    LegacyButton* target = nullptr;
    double x = 0;  ///< From the button's top-left corner.
    double y = 0;
};

struct LegacyButtonParams {
    std::string id;
    LegacyImageSource defaultSrc;
    std::optional<double> defaultX, defaultY;  ///< The width and height of a file; by default its own.
    LegacyImageSource overSrc;
    std::optional<double> overX, overY;
    std::optional<double> overAlpha;
    double overScale = 1;
    std::optional<std::string> text;
    std::string font{boldSystemFont};
    double size = 20;
    Color textColor = kLegacyWhite;
    double offsetX = 0;  ///< From the button's centre to the label's.
    double offsetY = 0;
    bool emboss = false;
    bool isBitmapFont = false;
    double fontScale = 1;  ///< Of a bitmap label.
    /// Each says whether it has handled the touch. `onEvent` takes the place of the other two.
    std::function<bool(const TouchEvent&)> onPress, onRelease;
    std::function<bool(const LegacyButtonEvent&)> onEvent;
    double x = 0;
    double y = 0;
};

/// A button of two pictures and perhaps a label, centred on its position; it needs no style sheet.
class LegacyButton : public Group {
public:
    explicit LegacyButton(LegacyButtonParams params);

    /// While it is off, touches pass through the button.
    bool isActive = true;

    /// Shows a label in place of the present one.
    void setText(const std::string& newText);
    /// Shows the pressed or the released picture; while the button is selected, the two have changed places.
    void setPressed(bool pressed);
    void setSelected(bool selected);
    bool isSelected() const { return isSelected_; }
    /// Whether the button holds a touch.
    bool isFocus() const { return isFocus_; }
    /// The label and, with `emboss`, the two copies behind it; null for what the button lacks.
    Ref<DisplayObject> text() const { return labels_->childAt(labels_->numChildren()); }
    Ref<DisplayObject> shadow() const { return labels_->childAt(labels_->numChildren() - 1); }
    Ref<DisplayObject> highlight() const { return labels_->childAt(labels_->numChildren() - 2); }
    /// Null unless the label is one of a bitmap font.
    const Ref<BitmapLabel>& getBitmapText() const { return bitmapText_; }

private:
    void addSystemText(const std::string& text, Point shift, Color color);
    bool onTouch(const TouchEvent& event);
    bool tell(LegacyButtonEvent::Phase phase, const TouchEvent& event);

    LegacyButtonParams params_;
    Ref<DisplayObject> released_;
    Ref<DisplayObject> pressed_;
    Ref<Group> labels_;
    Ref<BitmapLabel> bitmapText_;
    bool isSelected_ = false;
    bool isFocus_ = false;
};

struct ImagePairToggleParams {
    std::vector<LegacyImageSource> buttons;  ///< The released pictures, two at least.
    std::vector<LegacyImageSource> buttonsOver;
    std::vector<std::function<void()>> onPressArray, onReleaseArray;  ///< Entries may be empty or missing.
    int defaultVisible = 0;                                           ///< From 1; by default none shows.
};

namespace QBStateButton {

/// A group of buttons of which one shows; releasing it shows the next.
Ref<Group> newToggle(const ImagePairToggleParams& params);

}  // namespace QBStateButton
}  // namespace qb
