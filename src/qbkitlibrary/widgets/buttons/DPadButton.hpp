#pragma once

#include "qbkitlibrary/ui/images/ImageReference.hpp"

namespace qb {

struct DPadButtonParams {
    SheetReference sheet;
    FrameName defaultImageName;
    FrameName overImageName;
    double xButtonOffset = 0;  ///< From the pad's centre.
    double yButtonOffset = 0;
    std::optional<ReferencePoint> referencePoint;  ///< Wins over the anchors.
    double anchorX = 0.5;
    double anchorY = 0.5;
    std::optional<std::string> id;  ///< By default the direction's constant.
};

/// One direction of a `QBDPad`: two pictures, of which one shows.
class DPadButton : public Group {
public:
    DPadButton(const DPadButtonParams& params, std::string_view direction);

    const std::string& id() const { return id_; }
    bool pressed() const { return overImage_->alpha > 0; }
    void setPressed(bool pressed);

private:
    std::string id_;
    Ref<DisplayObject> defaultImage_;
    Ref<DisplayObject> overImage_;
};

}  // namespace qb
