/*
 * Installs the desktop services in the current runtime and carries the application's last words
 * past its end. A missing picture becomes an unhandled error, which the native side turns into a
 * farewell. That farewell is then shown by a second runtime.
 */
#include "engine/desktop/DesktopServices.hpp"

#include "engine/Runtime.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/base/Guard.hpp"
#include "engine/desktop/DesktopNative.hpp"
#include "engine/render/Textures.hpp"

namespace engine {

void provideDesktopServices(const DesktopServices& services) {
    provide<Native, DesktopNative>(services);
    provide<Audio>(services.soundDevice);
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
    auto& desktop = dynamic_cast<DesktopNative&>(native());
    // Must come before `exit`, so that alerts raised during it are kept.
    desktop.beginFarewell();
    application->exit();
    // Taken before the reset, since `desktop` goes with its runtime.
    auto farewells = desktop.takeFarewells();
    RuntimeOptions options = application->options();
    application.reset();
    if (farewells.empty()) return nullptr;

    auto farewell = std::make_unique<Runtime>(std::move(options));
    provideDesktopServices({.reachesOutside = false});
    // The farewell ends when the last of its alerts is closed.
    const auto left = std::make_shared<std::size_t>(farewells.size());
    for (Alert& alert : farewells) {
        native().showAlert(std::move(alert), {native(), [left](const AlertEvent&) {
                                                  // The callbacks share one count: with two alerts,
                                                  // the first closed leaves 1 and the second 0, which
                                                  // requests the exit.
                                                  if (--*left == 0) native().requestExit();
                                              }});
    }
    return farewell;
}

}  // namespace engine
