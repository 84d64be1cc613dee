#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/desktop/Desktop.hpp"
#include "engine/files/ScratchFolder.hpp"
#include "engine/render/gl/GlWindow.hpp"
#include "replay/Commands.hpp"
#include "replay/Player.hpp"
#include "support/Allocations.hpp"

namespace mellotop {
namespace {

using namespace engine;
using namespace std::chrono_literals;

std::chrono::duration<double> processorTime() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Runs the desktop's own loop for a while, and gives the share of one core that the whole process took meanwhile.
double percentOfACoreOver(GlWindow& window, std::chrono::seconds length) {
    const auto start = std::chrono::steady_clock::now();
    const auto used = processorTime();
    std::thread closer([length] {
        std::this_thread::sleep_for(length);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    runWindowLoop(window);
    closer.join();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return 100 * (processorTime() - used) / took;
}

void playLines(replay::Player& player, std::initializer_list<std::pair<std::string, std::string>> lines) {
    replay::Script script;
    for (const auto& [verb, text] : lines) {
        script.push_back({.place = "still screens", .verb = verb, .text = text});
        std::istringstream numbers(text);
        for (double number = 0; numbers >> number;) {
            script.back().numbers.push_back(number);
            script.back().edges.push_back(replay::Edge::content);
        }
    }
    replay::play(script, player);
}

/// Plays a script of the tests' steps, without the shots that it takes.
void playSteps(replay::Player& player, const std::string& name) {
    replay::Script script = replay::readScript(REPLAYS_FOLDER "/steps/" + name + ".steps");
    std::erase_if(script, [](const replay::Line& line) { return line.verb == "shot"; });
    replay::play(script, player);
}

/// The game's window loop, with a counter for the share of a core, in per cent, that the process takes over a few
/// seconds of each screen once its animations have settled. Only one of them stands still: the picker of a flavour,
/// once one is in the bowl. The others move by design: the home screen, whose background drifts without end, the recipe
/// book and its tutorial over it, and the kitchen's hand that shows how to drag each ingredient. Last, the picker
/// minimised, measured once the game has put itself away. With a display at hand (as under xvfb-run) the window is a
/// real one, since only a display's driver can sleep until an event comes; SDL's offscreen driver looks for one every
/// millisecond.
void stillScreenProcessor(benchmark::State& state) {
    const bench::AsInTheGame allocator;
    GlWindow window({.size = {640, 960}, .offscreen = std::getenv("DISPLAY") == nullptr});
    const ScratchFolder folder;
    replay::Player player({.resourcesFolder = findResources("mellotop"),
                           .dataFolders = DesktopFolders::prepare("mellotop", folder.path())});
    const auto measure = [&](const std::string& screen) {
        percentOfACoreOver(window, 2s);  // lets the screen's animations settle
        state.counters[screen] = percentOfACoreOver(window, 4s);
    };
    for (auto _ : state) {
        playLines(player, {{"until", "scene=ScreenHome"}, {"wait", "3200"}});
        measure("home");
        playLines(player, {{"press", "0/54"}, {"until", "overlay=ScreenCookBook"}});
        measure("recipeBook");
        playLines(player, {{"tap", "272 23"}, {"wait", "600"}});
        measure("tutorial");
        playLines(player, {{"tap", "160 240"}, {"tap", "160 240"}, {"wait", "1100"}});
        playLines(player, {{"back", ""}, {"until", "overlay=none"}});
        playSteps(player, "enter-kitchen");
        measure("kitchenHint");
        for (const char* step : {"step1", "step2"}) playSteps(player, step);
        playLines(player, {{"wait", "1700"}, {"tap", "58 100"}, {"wait", "1500"}});
        measure("flavourPicker");

        SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT,
                                       .windowID = SDL_GetWindowID(window.handle()),
                                       .event = SDL_WINDOWEVENT_MINIMIZED}};
        SDL_PushEvent(&minimised);
        measure("minimised");
        player.resume();
    }
}

BENCHMARK(stillScreenProcessor)->UseRealTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mellotop
