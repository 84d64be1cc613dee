#pragma once

#include "engine/display/Group.hpp"

namespace engine {

/// A turning ring of sweets. It takes all touches at once, but shows only after a moment, so short waits do not
/// flicker.
class BusyIndicator : public Group {
public:
    BusyIndicator();
};

}  // namespace engine
