/*
 * Works out a hiding place from a part's bounds, puts the part there, and tweens it to and fro
 * under one name, so that a new move replaces the last.
 */
#include "game/screens/common/Slider.hpp"

#include "qbkitlibrary/core/Screen.hpp"

namespace mellotop {
namespace {

Point wayOffScreen(const Bounds& part, Slider::Edge edge, double clearance) {
    if (edge == Slider::Edge::left) return {screen().screenLeft - clearance - part.xMax, 0};
    if (edge == Slider::Edge::right) return {screen().screenRight + clearance - part.xMin, 0};
    return {0, screen().screenBottom + clearance - part.yMin};
}

}  // namespace

Slider::Slider(TransitionControls& scene, std::string name, const Ref<DisplayObject>& part, Edge edge, double clearance)
    : scene_(&scene),
      name_(std::move(name)),
      part_(part),
      rest_(part->position()),
      hidden_(rest_ + wayOffScreen(part->contentBounds(), edge, clearance)) {
    part->setPosition(hidden_);
}

void Slider::slideTo(Point place, TweenParams how) const {
    // Covers both a default slider, whose `scene_` is null, and a part that no longer exists.
    if (!part_) return;
    how.x = place.x;
    how.y = place.y;
    scene_->transitionTo(part_, std::move(how), name_);
}

}  // namespace mellotop
