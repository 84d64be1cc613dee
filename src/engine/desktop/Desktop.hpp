#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.hpp"

namespace engine {

struct DesktopOptions {
    std::string name;   ///< Of the application's folders.
    std::string title;  ///< Of its window.
    PixelSize size{640, 960};
    bool fullscreen = false;
    bool simulator = false;
    std::optional<std::filesystem::path> dataDir;
    bool quitsAfterFirstPicture =
        false;  ///< Says "first picture" on the standard output once a whole one is shown, and ends.
};

/// Reads a window size such as "640x960"; nothing unless each side is from 100 to 8192.
std::optional<PixelSize> parseWindowSize(std::string_view text);

class GlWindow;

/// Runs the current runtime in `window`, sixty ticks a second, until the window is closed or the application asks to
/// end, or if so asked after the first frame that shows all its pictures. A frame is drawn only if it differs from the
/// last one shown, and while the runtime is suspended the loop sleeps until the window has news.
void runWindowLoop(GlWindow& window, bool untilFirstPicture = false);

/// Has the allocator take each large block, such as a decoded picture, from the system and give it back when it is
/// freed. Pictures are decoded on threads of their own and freed on the main thread once their textures are made; left
/// to itself, the allocator soon keeps such blocks in its heaps for reuse, and the memory stays at its peak. The few
/// megabytes that a frame takes and gives back, the driver's among them, stay with it: were they given back each
/// frame, each frame would wait for the kernel to hand them over again.
void returnLargeBlocksAtOnce();

/// Opens the window, calls `start` on a new runtime and runs that until the window is closed, a signal comes or the
/// application asks to end. What keeps it from starting is thrown as an `Error` of one line.
void runOnDesktop(const DesktopOptions& options, const std::function<void()>& start);

}  // namespace engine
