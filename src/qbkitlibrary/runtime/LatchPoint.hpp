#pragma once

#include <string>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A place onto which a `QBLatchable` can be dropped, once it has a physics body for the latchable's sensor to find.
/// Its position is meant in the same coordinates as the latchable's.
class LatchPoint : public Group {
public:
    explicit LatchPoint(std::string type = {}) : latchType(std::move(type)) {}

    std::string latchType;   ///< Without one it is no place at all.
    bool latchFull = false;  ///< It takes no further object.
};

}  // namespace qb
