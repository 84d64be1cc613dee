#pragma once

#include <string>

namespace mellotop {

/// The name of the kitchen step that is being played, such as "Step7"; empty outside the kitchen.
std::string currentStepName();

}  // namespace mellotop
