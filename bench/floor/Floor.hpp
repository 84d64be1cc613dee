#pragma once

#include <filesystem>

struct SDL_Window;

namespace bench {

/// The yardstick of the game's figures: a bare SDL window with an OpenGL ES 2 context that draws one picture three
/// times over the whole window, blended, in plain GL. It asks for what the game's window asks for, and no more.
class Floor {
public:
    /// Opens the window, one not shown if so asked or if SDL_VIDEODRIVER says so, and uploads the picture; throws a
    /// `std::runtime_error` if either fails.
    Floor(int width, int height, const std::filesystem::path& picture, bool offscreen = false);
    ~Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    /// Draws the three layers, waits until their pixels are there and shows them.
    void drawFrame();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    unsigned program_ = 0;
    unsigned texture_ = 0;
    unsigned vertices_ = 0;
};

}  // namespace bench
