#pragma once

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A group whose `x` and `y` move the children that it holds at the time, and never the group itself: their physics
/// bodies then go with them.
///
/// What moves it as any display object, such as a tween, takes effect before the frame is drawn.
class QBPhysicsGroup : public Group {
public:
    /// Reads as the value that was last written, and shifts the children as soon as it is written.
    class Shift {
    public:
        Shift(QBPhysicsGroup& group, double& stored) : group_(group), stored_(stored) {}

        operator double() const { return stored_; }
        Shift& operator=(double value);
        Shift& operator+=(double change) { return *this = stored_ + change; }
        Shift& operator-=(double change) { return *this = stored_ - change; }

    private:
        QBPhysicsGroup& group_;
        double& stored_;
    };

    QBPhysicsGroup();
    /// An empty one on top of the stage.
    static Ref<QBPhysicsGroup> newGroup() { return make<QBPhysicsGroup>(); }

    Shift x{*this, DisplayObject::x};
    Shift y{*this, DisplayObject::y};

protected:
    Point anchorPoint() const override;

private:
    void shiftChildren();

    Point applied_;
};

}  // namespace qb
