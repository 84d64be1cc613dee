#include "engine/desktop/DesktopServices.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "engine/Runtime.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/base/Console.hpp"
#include "engine/desktop/DesktopNative.hpp"

namespace engine {
namespace {

/// Without a device the sound drivers fill the terminal with their attempts, so they are tried unheard.
std::shared_ptr<Mixer> openSoundDevice() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    auto mixer = Mixer::openDevice();
    if (errors >= 0) dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);

    if (!mixer) print("No sound device was found; going on without sound.");
    return mixer;
}

}  // namespace

void provideDesktopServices(const DesktopServices& services) {
    provide<Native, DesktopNative>(services);
    provide<Audio>(services.reachesOutside ? openSoundDevice() : nullptr);
}

}  // namespace engine
