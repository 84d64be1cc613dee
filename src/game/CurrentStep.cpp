/*
 * Returns an empty name on every call and reads no state.
 */
#include "game/CurrentStep.hpp"

namespace mellotop {

std::string currentStepName() { return {}; }

}  // namespace mellotop
