/*
 * Owns one run of the engine and drives it tick by tick, while a single pointer lets other code
 * reach it through runtime(). The constructor sets that pointer before it makes the stage, and the
 * destructor clears it last, so that emptying the stage, timers, tweens, listeners and modules
 * happens while runtime() still answers.
 */
#include "engine/Runtime.hpp"

#include "engine/base/Console.hpp"
#include "engine/base/Error.hpp"
#include "engine/base/Guard.hpp"
#include "engine/display/Stage.hpp"
#include "engine/events/Input.hpp"
#include "engine/time/TimerQueue.hpp"
#include "engine/time/TweenList.hpp"

namespace engine {
namespace {

Runtime* currentRuntime = nullptr;  // All the mutable state of a run hangs from it.

}  // namespace

bool hasRuntime() { return currentRuntime != nullptr; }

Runtime& runtime() {
    expect(currentRuntime, "ERROR : Runtime - there is no current runtime");
    return *currentRuntime;
}

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      viewport_(Viewport::forScreen(options_.screenPixels)),
      random_(options_.seed),
      input_(std::make_unique<Input>()),
      timers_(std::make_unique<TimerQueue>()),
      tweens_(std::make_unique<TweenList>()) {
    expect(!currentRuntime, "ERROR : Runtime - another runtime still exists");
    currentRuntime = this;
    stage_ = std::make_shared<Stage>();
}

Runtime::~Runtime() {
    // Objects go while the modules that they use are still there, and again for those that modules remove as they die.
    clearStage();
    // The fresh queue is in place before the old one dies, so that whatever is destroyed along
    // with the old timers can still reach a live queue through timers().
    std::exchange(timers_, std::make_unique<TimerQueue>()).reset();
    std::exchange(tweens_, std::make_unique<TweenList>()).reset();
    removeAllEventListeners();
    modules_.clear();
    clearStage();
    modules_.clear();
    stage_.reset();
    currentRuntime = nullptr;
}

void Runtime::clearStage() {
    stage_->nativeLayer().removeChildren();
    stage_->removeChildren();
    stage_->endFrame();
}

void Runtime::tick() {
    if (isSuspended_) return;
    // The frame goes up first, so that input, timers, tweens and listeners see the same new time:
    // at sixty ticks a second, frame 90 is 1500 ms.
    ++frame_;
    input_->deliver();
    timers_->fire();
    tweens_->step();
    raiseEvent(EnterFrameEvent{now(), frame_});
    stage_->endFrame();
}

void Runtime::start() { raiseEvent(SystemEvent{SystemEvent::Type::applicationStart}); }

void Runtime::suspend() {
    if (std::exchange(isSuspended_, true)) return;
    // Input that has already arrived goes out before the touches are cancelled, as no tick
    // delivers it while suspended.
    input_->deliver();
    input_->cancelTouches();
    raiseEvent(SystemEvent{SystemEvent::Type::applicationSuspend});
}

void Runtime::resume() {
    if (std::exchange(isSuspended_, false)) raiseEvent(SystemEvent{SystemEvent::Type::applicationResume});
}

void Runtime::exit() {
    if (!std::exchange(hasExited_, true)) raiseEvent(SystemEvent{SystemEvent::Type::applicationExit});
}

void Runtime::resize(Size pixels) {
    viewport_.pixels = pixels;
    raiseEvent(ResizeEvent{});
}

LiveCounts Runtime::liveCounts() {
    dropLapsedListeners();
    return {objects_.count(), textures_.count(), timers_->count(), tweens_->count(), listeners_.count()};
}

void reportUnhandled(const std::exception& error) {
    bool isHandled = false;
    // An error in a listener for errors is only printed.
    if (hasRuntime() && !std::exchange(runtime().isReportingError_, true)) {
        isHandled = runtime().raiseEvent(UnhandledErrorEvent{.errorMessage = error.what()});
        // Only the call that raised the flag gets here to lower it; a nested one skips this block
        // and prints.
        runtime().isReportingError_ = false;
    }
    if (!isHandled) print("Unhandled error: {}", error.what());
}

}  // namespace engine
