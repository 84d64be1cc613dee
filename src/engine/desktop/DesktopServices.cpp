#include "engine/desktop/DesktopServices.hpp"

#include "engine/Runtime.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/QuietStandardError.hpp"
#include "engine/desktop/DesktopNative.hpp"

namespace engine {
namespace {

std::shared_ptr<Mixer> openSoundDevice() {
    const QuietStandardError quiet;
    auto mixer = Mixer::openDevice();
    if (!mixer) print("No sound device was found; going on without sound.");
    return mixer;
}

}  // namespace

void provideDesktopServices(const DesktopServices& services) {
    provide<Native, DesktopNative>(services);
    provide<Audio>(services.reachesOutside ? openSoundDevice() : nullptr);
}

}  // namespace engine
