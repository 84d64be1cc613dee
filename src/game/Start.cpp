#include "game/Start.hpp"

namespace mellotop {

void start() {}

}  // namespace mellotop
