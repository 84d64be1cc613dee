#pragma once

#include "game/kitchen/decorating/DecorateManager.hpp"
#include "qbkitlibrary/core/Signal.hpp"

/// The pickers of the decorating step, out of which things are pulled with a drag up or down.
namespace mellotop::DecorateTableViews {

/// A finger has pulled something out of its tile.
struct PulledItem {
    DecorationInfo info;
    Point at;  ///< In content coordinates.
    TouchId touch = 0;
};

/// Sent at each move above or below the tile, until a listener takes the touch's focus.
inline const Signal<PulledItem> kToppingCreated{"kToppingElementCreatedNotification"};

/// A picker about its origin, on top of the stage.
Ref<DisplayObject> newPicker(DecorationType type);

}  // namespace mellotop::DecorateTableViews
