#pragma once

// The engine's everyday names, usable without qualification inside `qb`.

#include "engine/Runtime.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Error.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/Json.hpp"
#include "engine/base/Owner.hpp"
#include "engine/base/Time.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Stage.hpp"
#include "engine/events/Events.hpp"
#include "engine/time/Easing.hpp"

namespace qb {

using namespace engine;
using namespace std::chrono_literals;

}  // namespace qb
