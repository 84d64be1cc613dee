#pragma once

#include "engine/display/Sprite.hpp"
#include "game/catalogues/MoldManager.hpp"
#include "game/config/Constants.hpp"

namespace mellotop {

/// The waffle iron. Its position is that of its centre with the lid open, so that neither the lid nor what lies in the
/// pan moves it. Its shape can still be read after it has left the display.
class Mold : public Group {
public:
    Mold() { changeMold(MoldShape::kSquare); }

    MoldShape shape() const { return shape_; }
    /// Rebuilds the iron for that pan, open and switched off.
    void changeMold(MoldShape shape);

    Sprite& coverSprite() const { return *coverSprite_; }
    /// Closes the lid.
    void coverSpritePlay();
    /// Opens the lid, which brings a baked waffle to light.
    void spriteOpenGrill();

    /// Each sets the state light.
    void buttonStateOn() { showLight("kPluggedOn"); }
    void buttonStateDone() { showLight("kDone"); }

    /// The oil that has been sprayed on the iron, in the iron's own coordinates; made at first use.
    Group& brushGroup();
    void removeOil() { removeAndReset(brushGroup_); }
    /// An empty group that shows only within the pan, in place of any earlier batter.
    Ref<Group> newDoughGroup();
    void removeDough() { removeAndReset(doughGroup_); }
    /// Lays a waffle of that colour into the pan, hidden until the lid opens.
    void bakeDough(Color tintBaked);

private:
    Point anchorPoint() const override { return center_; }

    void addPan();
    void addLight();
    void playLid(std::string_view sequence);
    void placeLid();
    void showLight(std::string_view sequence);

    MoldShape shape_ = MoldShape::kSquare;
    Point center_;
    Ref<Sprite> coverSprite_, buttonSprite_;
    Ref<Image> grillImage_, moldImage_, bakedImage_;
    Ref<Group> brushGroup_, doughGroup_;
};

}  // namespace mellotop
