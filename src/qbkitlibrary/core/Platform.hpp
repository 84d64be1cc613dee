#pragma once

#include <string>

#include "engine/base/DeviceProfile.hpp"

namespace qb {

/// What the library knows about the device. At most one of the six platform flags is set.
struct Platform {
    /// The facts of the current runtime's device.
    Platform();
    explicit Platform(const engine::DeviceProfile& device);

    std::string name;  ///< In lower case.
    bool android = false;
    bool ios = false;
    bool tvOS = false;
    bool win = false;
    bool mac = false;
    bool winphone = false;

    bool iPad = false;
    bool kindle = false;
    bool tablet = false;
    bool simulator = false;
    bool shouldEnableHighP = false;  ///< Whether to ask for high shader precision.
    int majorVersion = 0;
};

/// The facts of the device, worked out once.
const Platform& platform();

}  // namespace qb
