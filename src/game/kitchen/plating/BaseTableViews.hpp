#pragma once

#include "game/config/Constants.hpp"
#include "qbkitlibrary/core/Signal.hpp"

/// The picker of plates and that of layer counts. Neither touches the waffle: they announce what is pressed.
namespace mellotop::BaseTableViews {

enum class Type { kBase, kLayers };

struct Item {
    int index = 0;  ///< From 1; for a layer count, the count.
    Type type = Type::kBase;
    std::string name;
};

/// Sent as a finger comes down on an item.
inline const Signal<Item> kClickedItem{"kClickedBaseOrLayerItemNotification"};

/// A picker about its origin, on top of the stage.
Ref<DisplayObject> newPicker(Type type);

}  // namespace mellotop::BaseTableViews
