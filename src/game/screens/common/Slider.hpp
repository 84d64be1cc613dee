#pragma once

#include "game/config/Constants.hpp"
#include "qbkitlibrary/runtime/TransitionControls.hpp"

namespace mellotop {

/// Moves one part of a screen between its resting place and its hiding place beyond an edge. Each move takes the place
/// of the one under way, with its completion.
class Slider {
public:
    enum class Edge { left, right, bottom };

    /// Moves nothing, for a part that a screen may lack.
    Slider() = default;
    /// The part's present position is its resting place. It is put `clearance` beyond the edge at once.
    Slider(TransitionControls& scene, std::string name, const Ref<DisplayObject>& part, Edge edge,
           double clearance = 0);

    /// Each takes the timing and the completion from `how`.
    void slideIn(TweenParams how) const { slideTo(rest_, std::move(how)); }
    void slideOut(TweenParams how) const { slideTo(hidden_, std::move(how)); }

    Point restingPlace() const { return rest_; }

private:
    void slideTo(Point place, TweenParams how) const;

    TransitionControls* scene_ = nullptr;
    std::string name_;
    Weak<DisplayObject> part_;
    Point rest_;
    Point hidden_;
};

}  // namespace mellotop
