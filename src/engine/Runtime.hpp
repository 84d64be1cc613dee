#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Census.hpp"
#include "engine/base/DeviceProfile.hpp"
#include "engine/base/ModuleTable.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Time.hpp"
#include "engine/display/Viewport.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/Events.hpp"

namespace engine {

class Input;
class Stage;
class TimerQueue;
class TweenList;

/// What the window, a replay or a test tells the runtime about the world.
struct RuntimeOptions {
    std::string resourcesFolder;
    std::string documentsFolder;
    std::string temporaryFolder;
    Size screenPixels{640, 960};
    DeviceProfile device;
    std::function<WallTime()> wallClock = std::chrono::system_clock::now;
    std::uint64_t seed = 0;
    std::function<void(std::string_view)> console;  ///< Takes the printed lines; the standard output when unset.
};

/// What is alive, for finding leaks.
struct LiveCounts {
    std::size_t objects = 0, textures = 0, timers = 0, tweens = 0, listeners = 0;

    bool operator==(const LiveCounts&) const = default;
};

/// One run of the application: its stage, clocks, random source and modules, and the events that concern them all.
/// It is the current runtime for as long as it exists, and there is one at a time.
class Runtime : public Owner, public EventDispatcher {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Advances by a sixtieth of a second: input, timers, tweens, `EnterFrameEvent`. Does nothing while suspended.
    void tick();

    /// Each raises its `SystemEvent`, once for each real change. Suspending cancels the touches under way.
    void start();
    void suspend();
    void resume();
    void exit();
    bool isSuspended() const { return isSuspended_; }

    /// The engine time of the current tick. It stands still while the application is suspended.
    Millis now() const { return Millis(static_cast<double>(frame_) * 1000 / ticksPerSecond); }
    std::int64_t frame() const { return frame_; }

    const RuntimeOptions& options() const { return options_; }
    const Viewport& viewport() const { return viewport_; }
    /// Takes another screen size. The visible area stays the one that the scenes were laid out for.
    void resize(Size pixels);

    Stage& stage() { return *stage_; }
    Input& input() { return *input_; }
    Random& random() { return random_; }
    ModuleTable& modules() { return modules_; }
    TimerQueue& timers() { return *timers_; }
    TweenList& tweens() { return *tweens_; }

    const Census& objectCensus() const { return objects_; }
    const Census& textureCensus() const { return textures_; }
    const Census& listenerCensus() const { return listeners_; }
    LiveCounts liveCounts();

private:
    friend void reportUnhandled(const std::exception& error);

    void clearStage();

    RuntimeOptions options_;
    Viewport viewport_;
    Random random_;
    Census objects_, textures_, listeners_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<TimerQueue> timers_;
    std::unique_ptr<TweenList> tweens_;
    std::shared_ptr<Stage> stage_;
    ModuleTable modules_;
    std::int64_t frame_ = 0;
    bool isSuspended_ = false;
    bool hasExited_ = false;
    bool isReportingError_ = false;
};

bool hasRuntime();
/// The current runtime.
Runtime& runtime();

inline Millis now() { return runtime().now(); }
inline WallTime wallNow() { return runtime().options().wallClock(); }
inline const DeviceProfile& device() { return runtime().options().device; }
inline const Viewport& viewport() { return runtime().viewport(); }
inline Random& randomSource() { return runtime().random(); }

/// The runtime's one instance of a module, built at first use. One that cannot be built so must have been provided.
template <class Module>
Module& require() {
    ModuleTable::Builder build = nullptr;
    if constexpr (std::is_default_constructible_v<Module>) {
        build = []() -> std::shared_ptr<void> { return std::make_shared<Module>(); };
    }
    return *static_cast<Module*>(runtime().modules().require(typeId<Module>, typeid(Module).name(), build));
}

/// The module if it has been built or provided, else null.
template <class Module>
Module* findModule() {
    return static_cast<Module*>(runtime().modules().find(typeId<Module>));
}

/// Hands the runtime a module built from arguments: a configuration table, or the `Actual` side of an interface.
template <class Module, class Actual = Module, class... Args>
Actual& provide(Args&&... args) {
    const auto actual = std::make_shared<Actual>(std::forward<Args>(args)...);
    runtime().modules().add(typeId<Module>, std::shared_ptr<Module>(actual));
    return *actual;
}

}  // namespace engine
