/*
 * Puts each pop-up into a group of its own, over the underlay and the touch locker, so that
 * removing the group clears all three.
 */
#include "qbkitlibrary/widgets/buttons/QBPopUp.hpp"

#include "engine/display/shapes/Rect.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/input/QBTouchLocker.hpp"

namespace qb {

void QBPopUp::closePopUp(const Handler<>& runFunction) {
    // Both members are emptied before `clean` runs, so a call to close from inside it cannot clean
    // twice.
    const Weak<Group> group = std::exchange(popUpGroup_, nullptr);
    if (auto* cleanable = dynamic_cast<CleanablePopUp*>(std::exchange(popUp_, nullptr).get())) cleanable->clean();
    if (group) group->removeSelf();
    // Runs last, so that it can open another pop-up.
    runFunction();
}

void QBPopUp::show(const std::string& name, Ref<DisplayObject> popUp) {
    if (!popUp) return print("Module {} must return a table object", name);
    // Building or cleaning a pop-up may itself have opened one.
    closePopUp();
    const auto group = newGroup();
    group->emplace<Rect>(screen().bounds())->alpha = 0.5;
    group->insert(QBTouchLocker::newGlobalLocker());
    popUp_ = group->add(std::move(popUp));
    popUpGroup_ = group;
}

}  // namespace qb
