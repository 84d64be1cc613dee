#pragma once

#include "qbkitlibrary/widgets/scrollpages/ScrollController.hpp"

namespace qb {

/// A controller whose content follows the finger and then glides on, ever more slowly.
class InertialScroll : public ScrollController {
public:
    InertialScroll(Group& widget, LineMosaic& model, const ScrollControllerConfig& config);

    double getScrollPosition() const { return -contentPosition(); }
    /// Puts the content there, at rest: at once or, before the start, with it.
    void setScrollPosition(double pos);
    using ScrollController::moveToPosition;

protected:
    /// Where the content shows when it is taken to that position.
    virtual double bounded(double position) = 0;
    /// Called on each frame that finds the content standing still.
    virtual void onRest() {}

    double vel_ = 0;  ///< In points a frame.

private:
    void onStart() override;
    void update() override;
    void onDragBegan() override { setScrollPosition(getScrollPosition()); }
    void onMoveEnded(bool) override { vel_ = 0; }

    void updateVelocity();

    double oldPos_ = 0;
    bool isFirstUpdate_ = false;
};

}  // namespace qb
