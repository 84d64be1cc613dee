#pragma once

#include "engine/display/TouchArea.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

/// Invisible rectangles that swallow every touch and tap, so that nothing beneath them reacts.
namespace qb::QBTouchLocker {

/// A locker over `base` with `margin` to spare on every side. It is the caller's to insert and to remove.
Ref<TouchArea> newLocker(const Bounds& base, double margin = 0);
/// The same over the visible screen, for a group that lies unscaled at the origin.
Ref<TouchArea> newGlobalLocker(double margin = 0);
/// The same over the area that the group covers now, in the group's coordinates.
Ref<TouchArea> newLocalLocker(const Group& group, double margin = 0);

/// Lays a screen-wide locker on top of the group, in place of the one that it has.
void lockGlobalTouch(Group& group, double margin = 0);
/// Lays a locker over the group's own area, in place of the one that it has.
void lockLocalTouch(Group& group, double margin = 0);
/// Removes the locker that was laid on the group, if there is one.
void unlockTouch(Group& group);
/// The locker that was laid on the group, or null.
Ref<TouchArea> touchLock(const Group& group);

}  // namespace qb::QBTouchLocker
