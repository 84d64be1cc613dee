#include <benchmark/benchmark.h>

#include "engine/desktop/DesktopFolders.hpp"
#include "engine/files/ScratchFolder.hpp"
#include "support/Child.hpp"

namespace mellotop {
namespace {

using bench::programsFolder;
using bench::runChild;

constexpr int launches = 7;

std::string floorPicture() { return (engine::findResources("mellotop") / "Default.png").string(); }

double medianOf(std::vector<double> figures) {
    std::ranges::nth_element(figures, figures.begin() + static_cast<std::ptrdiff_t>(figures.size() / 2));
    return figures[figures.size() / 2];
}

bench::ChildRun checked(benchmark::State& state, const bench::ChildRun& run) {
    if (!run.hasSucceeded) state.SkipWithError("a child failed");
    return run;
}

/// From starting a program to its first picture, in milliseconds: the floor's, and the game's on a fresh install,
/// each the median of launches that take turns, so that both meet the machine as busy.
void launchToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> floor;
        std::vector<double> game;
        for (int launch = 0; launch < launches; ++launch) {
            floor.push_back(checked(state, runChild({(programsFolder() / "mellotop-floor").string(), floorPicture()}))
                                .untilFirstPicture.count());
            const engine::ScratchFolder freshInstall;
            game.push_back(checked(state, runChild({(programsFolder() / "mellotop").string(), "--first-picture",
                                                    "--data-dir", freshInstall.path().string()}))
                               .untilFirstPicture.count());
        }
        state.counters["floor"] = medianOf(floor);
        state.counters["game"] = medianOf(game);
    }
}

/// The largest resident set, in megabytes: of the floor over three hundred frames, and of a play-through drawn in
/// full, which this benchmark runs in a child of its own.
void peakMemory(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["floor"] =
            checked(state, runChild({(programsFolder() / "mellotop-floor").string(), floorPicture(), "300"}))
                .peakMegabytes;
        state.counters["game"] = checked(state, runChild({(programsFolder() / "mellotop-bench").string(),
                                                          "--benchmark_filter=^playThroughFrames/"}))
                                     .peakMegabytes;
    }
}

BENCHMARK(launchToFirstPicture)->UseRealTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(peakMemory)->UseRealTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mellotop
