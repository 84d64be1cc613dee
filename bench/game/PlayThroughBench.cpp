#include <algorithm>
#include <map>
#include <thread>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "engine/files/ScratchFolder.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Textures.hpp"
#include "engine/render/gl/GlWindow.hpp"
#include "floor/Floor.hpp"
#include "game/kitchen/ScreenGame.hpp"
#include "replay/Commands.hpp"
#include "replay/Player.hpp"
#include "support/Allocations.hpp"

namespace mellotop {
namespace {

using namespace engine;
using Stopwatch = std::chrono::steady_clock;

constexpr PixelSize benchScreen{640, 960};
constexpr int floorSamples = 200;

/// The whole waffle of the tests, without its pictures.
replay::Script wholeWaffle() {
    replay::Script script = replay::readScript(REPLAYS_FOLDER "/first-waffle.replay");
    script.erase(std::ranges::find(script, "restart", &replay::Line::verb), script.end());
    std::erase_if(script, [](const replay::Line& line) { return line.verb == "shot"; });
    return script;
}

replay::PlayerOptions freshInstallIn(const ScratchFolder& folder) {
    return {.resourcesFolder = findResources("mellotop"),
            .dataFolders = DesktopFolders::prepare("mellotop", folder.path())};
}

double percentileOf(std::vector<Millis> times, double share) {
    const auto place = times.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(times.size() - 1));
    std::ranges::nth_element(times, place);
    return place->count();
}

void drawAndWait(GlWindow& window) {
    if (!require<Renderer>().drawFrame()) return;
    glFinish();
    window.present();
}

/// Waits for the next tick if `isPaced`; frames that come at the game's pace are slower, since the processor has
/// slept between them.
class Pace {
public:
    explicit Pace(bool isPaced) : isPaced_(isPaced) {}
    void awaitTick() {
        if (isPaced_)
            std::this_thread::sleep_until(due_ += std::chrono::duration_cast<Stopwatch::duration>(tickLength));
    }

private:
    bool isPaced_;
    Stopwatch::time_point due_ = Stopwatch::now();
};

/// The yardstick's frames: a bare window that draws three full-screen pictures over each other in plain GL.
void addFloorFrames(std::vector<Millis>& frames, int count, bool isPaced) {
    bench::Floor floor(benchScreen.width, benchScreen.height, findResources("mellotop") / "Default.png", true);
    Pace pace(isPaced);
    for (int frame = 0; frame < count; ++frame) {
        pace.awaitTick();
        const auto start = Stopwatch::now();
        floor.drawFrame();
        frames.emplace_back(Stopwatch::now() - start);
    }
}

/// Draws every tick of a play-through, back to back or, if `isPaced`, at the game's own pace of sixty ticks a second,
/// and the yardstick's frames in the same way. The counters are milliseconds: a step's is its 99th percentile of frame
/// time, and "floor" the median frame of the yardstick, taken just before and just after, when the machine is as busy.
void drawPlayThrough(benchmark::State& state, bool isPaced) {
    const bench::AsInTheGame allocator;
    std::vector<Millis> floor;
    addFloorFrames(floor, floorSamples, isPaced);
    std::map<std::string, std::vector<Millis>> framesByStep;
    std::vector<Millis> logic;
    std::vector<Millis> underAFinger;
    for (auto _ : state) {
        GlWindow window({.size = benchScreen, .offscreen = true});
        const ScratchFolder folder;
        replay::Player player(freshInstallIn(folder));
        require<Textures>().decodesAhead = true;
        Pace pace(isPaced);
        player.runTick = [&] {
            pace.awaitTick();
            const auto start = Stopwatch::now();
            runtime().tick();
            logic.emplace_back(Stopwatch::now() - start);
            drawAndWait(window);
            const std::string step = currentStepName();
            const Millis frame = framesByStep[step.empty() ? "Menus" : step].emplace_back(Stopwatch::now() - start);
            if (player.isFingerDown()) underAFinger.push_back(frame);
        };
        replay::play(wholeWaffle(), player);
    }
    addFloorFrames(floor, floorSamples, isPaced);
    state.counters["floor"] = percentileOf(floor, 0.5);
    for (const auto& [step, frames] : framesByStep) state.counters[step] = percentileOf(frames, 0.99);
    state.counters["logicMedian"] = percentileOf(logic, 0.5);
    state.counters["longestUnderAFinger"] = percentileOf(underAFinger, 1);
}

void playThroughFrames(benchmark::State& state) { drawPlayThrough(state, false); }
void pacedPlayThroughFrames(benchmark::State& state) { drawPlayThrough(state, true); }

void playThroughReplay(benchmark::State& state) {
    const bench::AsInTheGame allocator;
    Seconds played{};
    for (auto _ : state) {
        const ScratchFolder folder;
        replay::Player player(freshInstallIn(folder));
        replay::play(wholeWaffle(), player);
        played += now();
    }
    state.counters["timesRealTime"] = benchmark::Counter(played.count(), benchmark::Counter::kIsRate);
}

BENCHMARK(playThroughFrames)->UseRealTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(pacedPlayThroughFrames)->UseRealTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(playThroughReplay)->UseRealTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mellotop
