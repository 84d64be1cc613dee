#pragma once

#include <filesystem>

namespace engine {

struct DesktopServices {
    std::filesystem::path photoFolder;  ///< Made when the first photo is saved; empty for no photo library.
    bool reachesOutside = true;         ///< False opens neither another program nor the sound device.
};

/// Gives the current runtime the desktop's native side and its audio.
void provideDesktopServices(const DesktopServices& services);

}  // namespace engine
