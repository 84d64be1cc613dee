#include "qbkitlibrary/ui/input/QBTouchLocker.hpp"

#include <cmath>

#include "qbkitlibrary/core/Screen.hpp"

namespace qb::QBTouchLocker {
namespace {

// Its type is what tells a locker that was laid on a group from one that the group's owner inserted.
class LaidLocker : public TouchArea {
public:
    using TouchArea::TouchArea;
};

// A corner that has been through a transform may lie a hair under the half that it was.
double roundedCorner(double value) { return std::floor(value + 0.50001); }

template <class Locker>
Ref<TouchArea> makeLocker(const Bounds& base, double margin) {
    const double left = roundedCorner(base.xMin);
    const double top = roundedCorner(base.yMin);
    auto locker =
        make<Locker>(Bounds{left - margin, top - margin, left + base.width() + margin, top + base.height() + margin});
    locker->isVisible = false;
    locker->swallowTouches();
    return locker;
}

Bounds ownAreaOf(const Group& group) {
    const Bounds onScreen = group.contentBounds();
    const Point corner = group.contentToLocal({onScreen.xMin, onScreen.yMin});
    return {corner.x, corner.y, corner.x + onScreen.width(), corner.y + onScreen.height()};
}

}  // namespace

Ref<TouchArea> newLocker(const Bounds& base, double margin) { return makeLocker<TouchArea>(base, margin); }

Ref<TouchArea> newGlobalLocker(double margin) { return newLocker(screen().bounds(), margin); }

Ref<TouchArea> newLocalLocker(const Group& group, double margin) { return newLocker(ownAreaOf(group), margin); }

void lockGlobalTouch(Group& group, double margin) {
    unlockTouch(group);
    group.insert(makeLocker<LaidLocker>(screen().bounds(), margin));
}

void lockLocalTouch(Group& group, double margin) {
    unlockTouch(group);
    group.insert(makeLocker<LaidLocker>(ownAreaOf(group), margin));
}

void unlockTouch(Group& group) {
    if (const auto locker = touchLock(group)) locker->removeSelf();
}

Ref<TouchArea> touchLock(const Group& group) {
    for (const auto& child : group.children()) {
        if (const auto locker = std::dynamic_pointer_cast<LaidLocker>(child)) return locker;
    }
    return nullptr;
}

}  // namespace qb::QBTouchLocker
