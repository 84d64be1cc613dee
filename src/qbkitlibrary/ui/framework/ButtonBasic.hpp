#pragma once

#include "qbkitlibrary/ui/framework/QBButton.hpp"

namespace qb {

struct ButtonBasicParams {
    struct Look {
        std::optional<Color> color;
        std::optional<Point> scale;
    };

    std::function<Ref<DisplayObject>(Group& button)> contents;  ///< Builds an object that takes a fill colour.
    Look pressedParams;                                         ///< By default grey, at nine tenths of its size.
    Look releasedParams;
    ButtonCallback onPress, onRelease, onEvent;
    std::optional<double> width, height;  ///< Of the touch area; by default the object's.
};

/// One object, darkened and shrunk while it is pressed.
class ButtonBaseBasic : public ButtonBase {
public:
    using Params = ButtonBasicParams;

    explicit ButtonBaseBasic(const Params& params);

    const Ref<DisplayObject>& contents() const { return contents_; }

private:
    Ref<DisplayObject> contents_;
};

using ButtonBasic = Touchable<ButtonBaseBasic>;

}  // namespace qb
