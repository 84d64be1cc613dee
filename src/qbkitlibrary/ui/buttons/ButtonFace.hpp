#pragma once

#include <memory>

#include "qbkitlibrary/ui/buttons/ButtonStyle.hpp"

namespace qb {

/// What a push button shows beneath its label. It lies in the button with its top-left corner on the origin.
class ButtonFace {
public:
    virtual ~ButtonFace() = default;

    virtual void show(bool isPressed) = 0;
    virtual void setFillColor(Color color) = 0;
    virtual void setStrokeColor(Color) {}

    /// Between its sides a label is aligned, and about its middle centred.
    virtual Bounds labelRoom() const = 0;
    /// Where a centred label lies.
    virtual Point labelCenter() const { return labelRoom().center(); }
    /// What the offsets of extra content are measured from.
    virtual Point extraOrigin() const { return labelCenter(); }
    /// The object within which a finger counts as on the button, if that is not the whole button.
    virtual const DisplayObject* touchBounds() const { return nullptr; }
};

/// Builds into the button the face that the style describes; null when it describes none.
std::unique_ptr<ButtonFace> newButtonFace(Group& button, const ButtonStyle& style);
/// Builds into the button the face of a style that has nine slices.
std::unique_ptr<ButtonFace> newNineSliceFace(Group& button, const ButtonStyle& style);

/// The number of a frame that a button's style names. One that the sheet lacks is an error.
int getImageFrameByName(const ImageSheet& sheet, const std::optional<FrameName>& name);
/// Fails for a style that lacks something, unless it `isGiven`.
void expectOfButtonStyle(bool isGiven, std::string_view what);

}  // namespace qb
