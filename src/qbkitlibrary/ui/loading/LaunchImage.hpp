#pragma once

#include <string_view>
#include <vector>

#include "engine/display/Image.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// One of the pictures that may show while the application starts.
struct LaunchImage {
    std::string_view file;
    Size size;
    double rotation = 0;
};

/// How many of a phone's other pictures may stand in for a missing one.
enum class LaunchFallbacks { few, all };

/// The launch images that suit a device, best first.
std::vector<LaunchImage> launchImagesFor(const Platform& device, Size screenSize, double pixelsPerPoint,
                                         LaunchFallbacks fallbacks = LaunchFallbacks::few);

/// The best launch image that exists, centred on the screen; or null.
Ref<Image> newLaunchImage(LaunchFallbacks fallbacks = LaunchFallbacks::few);

}  // namespace qb
