#include "engine/desktop/Desktop.hpp"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>

#include "engine/Runtime.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Error.hpp"
#include "engine/desktop/DesktopFolders.hpp"
#include "engine/desktop/DesktopServices.hpp"
#include "engine/desktop/FolderLock.hpp"
#include "engine/desktop/PhotoFolder.hpp"
#include "engine/desktop/TickPacer.hpp"
#include "engine/desktop/WindowEvents.hpp"
#include "engine/native/Native.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Textures.hpp"
#include "engine/render/gl/GlWindow.hpp"

namespace engine {
namespace {

std::optional<int> windowSideFrom(std::string_view digits) {
    int side = 0;
    const char* end = digits.data() + digits.size();
    const bool isNumber = std::from_chars(digits.data(), end, side).ptr == end;
    return isNumber && side >= 100 && side <= 8192 ? std::optional(side) : std::nullopt;
}

/// Such as "pt_BR"; nothing when the user has chosen none.
std::optional<std::string> userLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        const std::string locale(value, std::strcspn(value, ".@"));
        return locale == "C" || locale == "POSIX" ? std::nullopt : std::optional(locale);
    }
    return std::nullopt;
}

DeviceProfile thisDesktop(bool isSimulator) {
    DeviceProfile profile{.isSimulator = isSimulator};
    if (utsname system{}; ::uname(&system) == 0) {
        profile.platformVersion = system.release;
        profile.architecture = system.machine;
    }
    profile.locale = userLocale().value_or(profile.locale);
    profile.language = profile.locale.substr(0, profile.locale.find('_'));
    return profile;
}

/// The application's own folder among the user's pictures; empty when the user has no such place.
std::filesystem::path albumNamed(const std::string& title) {
    const auto pictures = userPicturesFolder();
    return pictures.empty() ? pictures : pictures / title;
}

/// Shows the reason in a box of the system's own, where someone can see it: not without a display, nor on one that is
/// drawn offscreen.
void tellOnScreen(const std::string& title, std::string reason) {
    // A signal, as when the session ends, must still end the program while the box waits.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy" && !reason.empty()) {
        reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, (title + " cannot start").c_str(), (reason + ".").c_str(),
                                 nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void run(const DesktopOptions& options, const std::function<void()>& start) {
    const std::filesystem::path resources = findResources(options.name);
    const DesktopFolders folders = DesktopFolders::prepare(options.name, options.dataDir);
    const FolderLock lock(folders.documents);
    // The sound libraries load as the device opens. They would wait for the graphics driver, which loads while the game
    // starts, if they came later.
    const std::shared_ptr<Mixer> soundDevice = Mixer::openDevice();
    // The game starts while the graphics driver does, so that its first pictures are decoded by the time it is ready.
    // The runtime's textures live in the window's context, so the runtime is declared after it, to end first.
    std::optional<GlWindow> window;
    std::unique_ptr<Runtime> application;
    PixelSize planned;
    window.emplace(GlWindow::Options{.title = options.title,
                                     .icon = resources / "Icon.png",
                                     .size = options.size,
                                     .fullscreen = options.fullscreen},
                   [&](PixelSize plannedPixels) {
                       planned = plannedPixels;
                       application =
                           std::make_unique<Runtime>(RuntimeOptions{.resourcesFolder = resources,
                                                                    .documentsFolder = folders.documents,
                                                                    .temporaryFolder = folders.temporary,
                                                                    .screenPixels = plannedPixels.bounds().size(),
                                                                    .device = thisDesktop(options.simulator)});
                       provideDesktopServices({.photoFolder = folders.photos.value_or(albumNamed(options.title)),
                                               .soundDevice = soundDevice});
                       require<Textures>().decodesAhead = true;
                       startWithDesktopServices(start);
                       application->start();
                   });
    // Only now that there is a window does the game go on, with or without sound.
    if (!soundDevice) print("No sound device was found; going on without sound.");
    // A display may give the window another size than was planned.
    if (window->pixelSize() != planned) application->resize(window->pixelSize().bounds().size());
    runWindowLoop(*window, options.quitsAfterFirstPicture);
    if (options.quitsAfterFirstPicture) {
        std::fputs("first picture\n", stdout);
        std::fflush(stdout);
    }
    // What the application said as it ended, such as that something could not be saved, is read before the window goes.
    if (const auto farewell = exitSayingFarewell(std::move(application))) runWindowLoop(*window);
}

}  // namespace

void runWindowLoop(GlWindow& window, bool untilFirstPicture) {
    using Clock = TickPacer::Clock;
    // Finding out whether a frame differs from the one shown takes a walk over the whole stage. Once the screen has
    // stood still for half a second it is looked at every fourth tick, and at once when something happens: a change
    // that a timer makes then shows at most three ticks, 50 ms, late.
    constexpr int standingStill = 30;
    constexpr int stillLooksEvery = 4;
    WindowEvents events(window);
    TickPacer pacer(Clock::now());
    int unchanged = 0;
    int unlooked = 0;
    for (bool hasHappened = events.poll(); !events.isClosed() && !native().isExitRequested();
         hasHappened = events.poll()) {
        if (runtime().isSuspended()) {
            events.wait();
            pacer = TickPacer(Clock::now());
            continue;
        }
        for (int due = pacer.takeDue(Clock::now()); due > 0; --due) runtime().tick();
        const bool looks = hasHappened || unchanged < standingStill || ++unlooked == stillLooksEvery;
        if (looks) unlooked = 0;
        if (looks && require<Renderer>().drawFrame()) {
            unchanged = 0;
            window.present();
            if (untilFirstPicture && !require<Renderer>().lacksPictures()) return;
        } else if (looks) {
            ++unchanged;
        }
        std::this_thread::sleep_until(pacer.next());
    }
}

std::optional<PixelSize> parseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = windowSideFrom(text.substr(0, cross));
    const auto height = windowSideFrom(text.substr(cross + 1));
    return width && height ? std::optional(PixelSize{*width, *height}) : std::nullopt;
}

void returnLargeBlocksAtOnce() {
    constexpr int largeBlock = 512 * 1024;
    constexpr int aFramesWorth = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, aFramesWorth);
}

void runOnDesktop(const DesktopOptions& options, const std::function<void()>& start) {
    // Before anything opens a device or a thread, and before a refusal's message box looks for a display.
    quietSoundLibraries();
    quietGraphicsLibraries();
    returnLargeBlocksAtOnce();
    try {
        run(options, start);
    } catch (const Error& error) {
        tellOnScreen(options.title, error.what());
        throw;
    }
}

}  // namespace engine
