/*
 * Builds the close button from one picture, which serves both the normal and the pressed look. It
 * sits half its size in from the right and top edges: with screenRight 320 and screenTop 0, x is
 * 298 and y is 22.
 */
#include "qbkitlibrary/ads/AdCloseButton.hpp"

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/legacy/QBUI.hpp"

namespace qb {

Ref<DisplayObject> newAdCloseButton(const std::function<void()>& onRelease) {
    const std::string picture = configQB().libFolder + "QBAssets/QBClose_button.png";
    // Holds its own copy of onRelease, since the button outlives this call. An empty function
    // would throw at the tap, not here.
    const auto release = [onRelease](const TouchEvent&) {
        onRelease();
        return true;
    };
    return QBUI::newButton({.id = "closeBtn",
                            .defaultSrc = picture,
                            .defaultX = adCloseButtonSize,
                            .defaultY = adCloseButtonSize,
                            .overSrc = picture,
                            .overX = adCloseButtonSize,
                            .overY = adCloseButtonSize,
                            .onRelease = release,
                            .x = screen().screenRight - adCloseButtonSize / 2,
                            .y = screen().screenTop + adCloseButtonSize / 2});
}

}  // namespace qb
