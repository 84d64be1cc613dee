#pragma once

#include <string>

namespace qb {

/// Says that the device cannot do what was asked. Each text is a localisation key or the text itself.
struct ErrorAlert {
    std::string title;
    std::string message;
    std::string button = "Close";

    void show() const;
};

}  // namespace qb
