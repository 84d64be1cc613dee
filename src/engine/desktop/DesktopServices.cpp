#include "engine/desktop/DesktopServices.hpp"

#include "engine/Runtime.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/desktop/DesktopNative.hpp"

namespace engine {

void provideDesktopServices(const DesktopServices& services) {
    provide<Native, DesktopNative>(services);
    provide<Audio>(services.reachesOutside ? Mixer::openDevice() : nullptr);
}

}  // namespace engine
