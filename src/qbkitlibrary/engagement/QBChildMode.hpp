#pragma once

#include <optional>

#include "qbkitlibrary/core/Signal.hpp"

/// Remembers whether the player counts as a child.
namespace qb::QBChildMode {

/// Carries the flag whenever it is set.
inline const Signal<bool> childModeNotification{"kChildModeNotification"};

/// Sets the flag from an age, if there is one and that changes the flag. Up to 13 is a child.
void updateChildMode(std::optional<double> age);
/// Saves and announces the flag, changed or not.
void setChildModeState(bool enabled);
/// The flag; nothing while it has never been set.
std::optional<bool> isChildModeEnabled();

}  // namespace qb::QBChildMode
