#pragma once

#include "qbkitlibrary/ui/buttons/ButtonStyle.hpp"
#include "qbkitlibrary/ui/framework/QBButton.hpp"
#include "qbkitlibrary/ui/text/Label.hpp"

namespace qb {

struct ButtonOldParams {
    ButtonStyle style;  ///< Without a sheet, its two images are files of its width and height.
    std::string label;
    ExtraContent extraContent;
    ButtonCallback onPress;
    ButtonCallback onRelease, onReleaseInBounds;  ///< Two names for one thing; the first wins.
    ButtonCallback onReleaseOutBounds, onCrossToInBounds, onCrossToOutBounds, onEvent;
    ButtonCallback pressEffect, releaseEffect;  ///< In place of swapping the layers.
    std::optional<double> width, height;        ///< Of the touch area; by default the pressed layer's.
};

/// A released and a pressed layer, each with its picture, beneath a layer that always shows.
class ButtonBaseOld : public ButtonBase {
public:
    using Params = ButtonOldParams;

    explicit ButtonBaseOld(const Params& params);

    /// Sets the text of every label.
    void setLabel(const std::string& label);

    Group& released() const { return *released_; }
    Group& pressed() const { return *pressed_; }
    /// The label of the released button, then that of the pressed one if it has a colour of its own.
    const std::vector<Ref<Label>>& labels() const { return labels_; }

private:
    void addExtraContent(const ExtraContent& extra);
    void addLabels(const ButtonStyle& style, const std::string& text);
    void showLayer(bool isPressed);

    Ref<Group> released_ = emplace<Group>();
    Ref<Group> pressed_ = emplace<Group>();
    Ref<Group> overlay_ = emplace<Group>();
    std::vector<Ref<Label>> labels_;
};

using ButtonOld = Touchable<ButtonBaseOld>;

}  // namespace qb
