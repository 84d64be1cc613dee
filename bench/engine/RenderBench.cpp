/*
 * Times the engine's renderer under several loads: moving sprites, a still picture, a growing pile
 * of stamps and the saving of a picture. Each builds its scene in a hidden application before the
 * timed loop starts. The sprites are also drawn through SDL alone, from the same position formula,
 * so that the two figures compare.
 */
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "engine/Runtime.hpp"
#include "engine/desktop/DesktopFolders.hpp"
#include "engine/display/CachedGroup.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/files/Files.hpp"
#include "engine/files/ScratchFolder.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/gl/GlWindow.hpp"

namespace engine {
namespace {

constexpr PixelSize benchScreen{640, 960};
constexpr int spriteCount = 10'000;
constexpr double spriteSide = 16;
constexpr const char* spriteFile = "Particles/heart.png";

/// A runtime that draws into a window which is not shown.
struct UnseenApplication {
    /// Draws a frame, if need be, and waits until its pixels are there.
    static void frame() {
        // glFinish blocks until GL has carried out its commands, so the measured time includes the
        // drawing itself and not just its submission.
        if (require<Renderer>().drawFrame()) glFinish();
    }

    // The order of these members matters: the folder must exist before the runtime is given its
    // path, and as destruction goes in reverse, the runtime ends before the window and the folder.
    ScratchFolder temporary;
    GlWindow window{{.size = benchScreen, .offscreen = true}};
    Runtime application{{.resourcesFolder = findResources("mellotop"), .temporaryFolder = temporary.path()}};
};

Point spritePosition(int sprite, int frame) {
    // Sprite 10 starts at (370 % 320, 910 % 479) = (50, 431), and each frame adds one to both
    // until they wrap to 0. As 37 shares no factor with 320, nor 91 with 479, no two of the 10,000
    // sprites coincide in a frame.
    return {static_cast<double>((sprite * 37 + frame) % 320), static_cast<double>((sprite * 91 + frame) % 479)};
}

std::vector<Ref<Image>> makeSprites(int count) {
    std::vector<Ref<Image>> sprites;
    for (int i = 0; i < count; ++i) {
        sprites.push_back(newImageRect(spriteFile, {spriteSide, spriteSide}));
        sprites.back()->setPosition(spritePosition(i, 0));
    }
    return sprites;
}

void movingSprites(benchmark::State& state) {
    const UnseenApplication application;
    const auto sprites = makeSprites(spriteCount);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; const auto& sprite : sprites) sprite->setPosition(spritePosition(i++, frame));
        UnseenApplication::frame();
    }
    state.counters["drawCalls"] = static_cast<double>(require<Renderer>().drawCalls()) / frame;
}
BENCHMARK(movingSprites)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(40);

/// The same picture from SDL's own renderer, batched and with the same filtering.
void movingSpritesBySdl(benchmark::State& state) {
    SDL_VideoInit("offscreen");
    // SDL reads this hint when it creates a texture, so it must be set before the picture is
    // loaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, benchScreen.width, benchScreen.height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* texture = IMG_LoadTexture(renderer, (findResources("mellotop") / spriteFile).c_str());
    if (texture == nullptr) state.SkipWithError(SDL_GetError());

    int frame = 0;
    for (auto _ : state) {
        ++frame;
        SDL_RenderClear(renderer);
        for (int i = 0; i < spriteCount; ++i) {
            // A unit becomes two pixels, and the corner lies half of the 32-pixel side from the
            // centre: sprite 10 in frame 1 is at (51, 432), its corner at (86, 848).
            const Point corner = spritePosition(i, frame) * 2 - Point{spriteSide, spriteSide};
            const SDL_FRect place{static_cast<float>(corner.x), static_cast<float>(corner.y), 2 * spriteSide,
                                  2 * spriteSide};
            SDL_RenderCopyF(renderer, texture, nullptr, &place);
        }
        // SDL may still hold the copies in its own queue; unless they are flushed, glFinish has
        // nothing of them to wait for.
        SDL_RenderFlush(renderer);
        glFinish();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
}
BENCHMARK(movingSpritesBySdl)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(40);

void stillFrameOf500Objects(benchmark::State& state) {
    const UnseenApplication application;
    makeSprites(500);
    UnseenApplication::frame();
    const long before = require<Renderer>().drawCalls();
    for (auto _ : state) UnseenApplication::frame();
    // This is the sum over all iterations, not an average, and it leaves out the first frame,
    // which was drawn before the count.
    state.counters["drawCalls"] = static_cast<double>(require<Renderer>().drawCalls() - before);
}
BENCHMARK(stillFrameOf500Objects)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A frame in which one more faint stamp joins 500.
template <class Holder>
void oneMoreStamp(benchmark::State& state) {
    const UnseenApplication application;
    const auto stamps = make<Holder>();
    const auto stamp = [&] {
        const Point centre = Point{100, 170} + spritePosition(stamps->numChildren(), 0) * 0.35;
        const auto circle = stamps->template emplace<Circle>(centre, 50);
        circle->fill.emplace(spriteFile);
        circle->setFillColor(Color::gray(1, 0.035));
    };
    while (stamps->numChildren() < 500) stamp();
    UnseenApplication::frame();
    for (auto _ : state) {
        stamp();
        UnseenApplication::frame();
    }
}
// Each iteration enlarges the group, so the fixed count sets its final size: 600 stamps here, 510
// for the plain group.
BENCHMARK(oneMoreStamp<CachedGroup>)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);
BENCHMARK(oneMoreStamp<Group>)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

/// How long saving a whole screen keeps the loop waiting.
void savingAScreen(benchmark::State& state) {
    const UnseenApplication application;
    const auto picture = newImageRect(spriteFile, contentSize);
    picture->setPosition(viewport().visible.center());
    UnseenApplication::frame();
    for (auto _ : state) {
        saveImage(*picture, "screen.png");
        state.PauseTiming();
        files().exists("screen.png", Directory::temporary);
        state.ResumeTiming();
    }
}
BENCHMARK(savingAScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace engine
