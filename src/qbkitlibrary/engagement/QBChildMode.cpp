/*
 * Derives a child flag from an age, keeps it in the settings and announces it.
 */
#include "qbkitlibrary/engagement/QBChildMode.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb::QBChildMode {
namespace {

constexpr const char* kChildMode = "kChildMode";
constexpr double oldestChildAge = 13;

}  // namespace

void updateChildMode(std::optional<double> age) {
    if (!age) return;
    // An age of 13 counts as a child, 13.5 does not.
    const bool isChild = *age <= oldestChildAge;
    // An unset flag equals neither value, so the first age is saved whichever way it falls.
    if (isChildModeEnabled() != isChild) setChildModeState(isChild);
}

void setChildModeState(bool enabled) {
    // Written before the notice, so a listener that reads the flag finds the new value.
    settings().write(kChildMode, enabled);
    notifications().notify(childModeNotification, enabled);
}

std::optional<bool> isChildModeEnabled() { return settings().readAs<bool>(kChildMode); }

}  // namespace qb::QBChildMode
