/*
 * Makes a picker whose tiles can be dragged out. A tile takes over the finger that touches it,
 * then decides by the way the finger leaves: up or down announces a new decoration by
 * notification, while sideways hands the finger back so that the list can go on with it.
 */
#include "game/kitchen/decorating/DecorateTableViews.hpp"

#include "game/kitchen/plating/RowPicker.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"

namespace mellotop::DecorateTableViews {
namespace {

/// A tile of the picker. A finger that leaves it sideways goes back to the list.
class DecorationTile : public Group {
public:
    explicit DecorationTile(const DecorationInfo& info) : info_(info) {
        insert(decorateManager().getIcon(info));
        addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
            onTouch(event);
            return true;
        });
    }

private:
    void onTouch(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            // Asked before setFocus, after which the answer would be the tile itself.
            list_ = stage().focusOf(event.id);
            return stage().setFocus(this, event.id);
        }
        if (event.phase != TouchPhase::moved || stage().focusOf(event.id) != this) return;

        const Bounds tile = contentBounds();
        // Height is tested first, so leaving by a corner counts as up or down. For a tile from 0
        // to 60 both ways, (80, 70) announces the decoration and (80, 30) returns the finger to
        // the list.
        if (event.y < tile.yMin || event.y > tile.yMax) {
            notifications().notify(kToppingCreated, {info_, event.position(), event.id});
        } else if (!tile.contains(event.position())) {
            stage().setFocus(list_, event.id);
        }
    }

    DecorationInfo info_;
    Weak<DisplayObject> list_;
};

}  // namespace

Ref<DisplayObject> newPicker(DecorationType type) {
    const auto entries = decorateManager().getInfo(type);
    // The lambda copies the span, not the entries, so the manager has to outlive the picker.
    return newRowPicker(static_cast<int>(entries.size()), [entries](int index) {
        return make<DecorationTile>(entries[static_cast<std::size_t>(index - 1)]);
    });
}

}  // namespace mellotop::DecorateTableViews
