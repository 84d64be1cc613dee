#include "engine/desktop/DesktopServices.hpp"

#include "engine/Runtime.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Guard.hpp"
#include "engine/base/QuietStandardError.hpp"
#include "engine/desktop/DesktopNative.hpp"
#include "engine/render/Textures.hpp"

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

void startWithDesktopServices(const std::function<void()>& start) {
    try {
        start();
    } catch (const std::exception& error) {
        if (!require<Textures>().missingResource()) throw;
        reportUnhandled(error);
    }
}

std::unique_ptr<Runtime> exitSayingFarewell(std::unique_ptr<Runtime> application) {
    auto& desktop = static_cast<DesktopNative&>(native());
    desktop.beginFarewell();
    application->exit();
    auto farewells = desktop.takeFarewells();
    RuntimeOptions options = application->options();
    application.reset();
    if (farewells.empty()) return nullptr;

    auto farewell = std::make_unique<Runtime>(std::move(options));
    provideDesktopServices({.reachesOutside = false});
    for (Alert& alert : farewells) native().showAlert(std::move(alert));
    return farewell;
}

bool isAlertShown() { return static_cast<const DesktopNative&>(native()).isAlertShown(); }

}  // namespace engine
