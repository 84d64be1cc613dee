#pragma once

#include <array>
#include <vector>

#include "engine/display/Canvas.hpp"
#include "game/catalogues/Ingredient.hpp"
#include "game/catalogues/MoldManager.hpp"
#include "game/config/Constants.hpp"
#include "qbkitlibrary/runtime/GameObject.hpp"

namespace mellotop {

/// The waffle on its plate: one to three layers, a topping and decorations. It belongs to the step driver and outlives
/// the steps that show it; its own tweens run on when the step that caused them has ended.
class Waffle : public Group, public GameObject {
public:
    /// How far apart the layers of the stack lie.
    static constexpr double layerPitch = 40;

    Waffle(MoldShape shape, Ingredient doughFlavour);

    const MoldShape shape;
    const std::string shapeName;  ///< The stem of the names of the shape's art.
    const Ingredient doughFlavour;
    /// The decorations that are taken off before eating, in the order in which they were placed.
    std::vector<Ref<DisplayObject>> notEadibleItens;

    /// Lets the default plate rise into place, unless there is a plate.
    void createBase();
    /// Puts the plate of that name under the waffle at once.
    void changeBase(const std::string& name);
    const Ref<DisplayObject>& base() const { return base_; }

    /// Leaves the first layer alone on the plate.
    void removeSubLayers();
    /// Drops a second layer on the stack unless it has one; with `onlySecond` a third one goes.
    void createSecondLayer(bool onlySecond = false);
    /// Drops a third layer on the stack unless it has one.
    void createThirdLayer();
    int numLayers() const { return numLayers_; }
    /// The layers that are there, from the bottom.
    std::vector<Ref<Group>> layers() const;
    /// How far the top layer lies above the first.
    double stackHeight() const { return (numLayers_ - 1) * layerPitch; }

    /// Lays a topping's cover over the top layer, in place of an earlier one.
    void changeCover(Ingredient topping);
    /// The topping, once there is one.
    std::optional<Ingredient> fillingFlavour() const { return fillingFlavour_; }
    const Ref<DisplayObject>& coverImage() const { return coverImage_; }
    /// Only a tinted cover has one.
    const Ref<DisplayObject>& coverImageShine() const { return coverImageShine_; }

    /// Begins a new group of decorations on top. An earlier one stays where it is.
    void createToppingsGroup() { toppingGroup_ = emplace<Group>(); }
    void removeToppingsGroup() { removeAndReset(toppingGroup_); }
    const Ref<Group>& toppingGroup() const { return toppingGroup_; }
    int toppingCount() const { return toppingGroup_ ? toppingGroup_->numChildren() : 0; }

    /// All that can be eaten, back to front.
    std::vector<Ref<DisplayObject>> edibleParts() const;

    /// Fades a glaze in over each layer.
    void addOverlays();
    void removeOverlays();
    /// Fills the first layer with the topping, which must have been chosen.
    void createFirstFilling(double opacity = 0);

    /// Gives each layer a transparent icing canvas, unless the waffle has its canvases.
    void createSnapshots();
    const std::vector<Ref<Canvas>>& snapshots() const { return snapshots_; }
    /// Writes an icing canvas, counted from 0, to its temporary file.
    void saveSnapshot(std::size_t index) const;
    /// Deletes the files that an earlier waffle left for these layers.
    void deleteSavedSnapshots() const;
    /// Redraws each icing canvas from its file; one without a file is left clear.
    void restoreSnapshot();
    /// While active, the canvases are restored whenever the game returns from the background.
    void activateSnapshotRestore();
    void deactivateSnapshotRestore() { restoreListener_.remove(); }

    /// Steps out of a group that is about to be removed, to lie beneath it.
    void leave(const Group& holder);

private:
    Ref<Group> addLayer();
    void dropLayer(std::size_t index);

    Ref<DisplayObject> base_;
    std::array<Ref<Group>, 3> layers_;
    int numLayers_ = 1;
    std::optional<Ingredient> fillingFlavour_;
    Ref<DisplayObject> coverImage_;
    Ref<DisplayObject> coverImageShine_;
    Ref<Group> toppingGroup_;
    std::vector<Ref<DisplayObject>> overlays_;
    std::vector<Ref<Canvas>> snapshots_;
    Listener restoreListener_;
};

}  // namespace mellotop
