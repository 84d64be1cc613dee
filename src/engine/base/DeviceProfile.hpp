#pragma once

#include <optional>
#include <string>

namespace engine {

/// What the device says about itself. The defaults describe the desktop; tests inject phones and tablets.
struct DeviceProfile {
    std::string platformName = "Linux";  ///< Elsewhere "iPhone OS", "Android", "WinPhone", "tvOS", "Win", "Mac OS X".
    std::string platformVersion;
    std::string model = "Desktop";
    std::string architecture = "x86_64";
    bool isSimulator = false;
    std::string deviceId;
    std::string advertisingId;
    std::string language = "en";
    std::string locale = "en_US";
    std::optional<double> widthInInches;
    std::optional<double> heightInInches;
    std::optional<double> approximateDpi;
};

}  // namespace engine
