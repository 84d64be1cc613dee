#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Runtime.hpp"

namespace engine {

class Mixer;

struct DesktopServices {
    std::filesystem::path photoFolder;   ///< Made when the first photo is saved; empty for no photo library.
    bool reachesOutside = true;          ///< False opens no other program.
    std::shared_ptr<Mixer> soundDevice;  ///< Where the audio plays; null for none.
};

/// Gives the current runtime the desktop's native side and its audio.
void provideDesktopServices(const DesktopServices& services);

/// Calls `start`. When it fails for a picture that is missing, the error goes out as unhandled, so that the window can
/// say why the game cannot go on; any other failure is thrown on to the caller.
void startWithDesktopServices(const std::function<void()>& start);

/// Ends the application and its runtime, which has the desktop services. If the application left something to say as it
/// ended, such as why it could not go on, gives a runtime of its own that shows that over nothing of the application,
/// and asks to end once it has been read.
std::unique_ptr<Runtime> exitSayingFarewell(std::unique_ptr<Runtime> application);

}  // namespace engine
