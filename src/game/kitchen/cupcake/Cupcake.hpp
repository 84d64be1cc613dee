#pragma once

#include <string>
#include <vector>

#include "engine/display/Canvas.hpp"
#include "engine/display/Image.hpp"
#include "game/catalogues/Ingredient.hpp"
#include "game/config/Constants.hpp"
#include "qbkitlibrary/runtime/TransitionControls.hpp"

namespace mellotop {

/// A cupcake in its paper case: poured, baked, frosted and given a pattern. The waffle's road never makes one.
class Cupcake : public Group, public TransitionControls {
public:
    struct Background {
        std::string name = "bg1";
    };

    /// Where the frosting canvas is saved, in the temporary directory.
    static constexpr const char* frostingFile = "fillingSnapshot.png";

    Cupcake();

    // The children, back to front.
    const Ref<Group> backLayer = emplace<Group>();
    const Ref<Group> doughLayer = emplace<Group>();
    const Ref<Group> frontLayer = emplace<Group>();
    const Ref<Canvas> frostingSnapshot;
    const Ref<Group> toppingGroup = emplace<Group>();

    /// The case holds one cake, where a waffle may stack three.
    static constexpr int numLayers = 1;
    Ingredient doughFlavour = Ingredient::kChocolate;
    /// A cream that the catalogue of ingredients does not hold, so only its id.
    std::string fillingFlavour = "kChococream";
    Color frostingColor = Color::gray(0.3);
    int toppingCount = 0;
    /// Toppers to be taken off before eating; none so far.
    std::vector<Ref<DisplayObject>> notEadibleItens;
    /// Null until the cupcake is served.
    Ref<Image> plate;

    /// Remembers the background for `applyBgOnWaffle`.
    void addBg(Background background) { bg_ = std::move(background); }
    /// Fills the screen's worth of a group with the tiles of that background, about the group's origin.
    void applyBgOnWaffle(Group& group, double scale = 1) const;
    /// Prints a pattern of that colour on white paper; with an empty name, colours the paper itself.
    void changePattern(const std::string& pattern, Color color);

    /// Puts a drop of liquid dough into the case, for the caller to grow.
    Ref<Image> startFilling(Color color);
    /// Turns the liquid dough into baked dough over that time.
    void bakeDough(Color tintBaked, Millis bakingTime);
    /// Serves the cupcake at its full size, on a plate.
    Cupcake& get();
    void createToppingsGroup() { toppingCount = 0; }

    /// Redraws the frosting from its file.
    void restoreSnapshot();
    /// While active, the frosting is restored whenever the game returns from the background.
    void activateSnapshotRestore();
    void deactivateSnapshotRestore() { restoreListener_.remove(); }

private:
    Ref<Image> paper_;
    Ref<Image> pattern_;
    Ref<Image> dough_;
    Background bg_;
    Listener restoreListener_;
};

}  // namespace mellotop
