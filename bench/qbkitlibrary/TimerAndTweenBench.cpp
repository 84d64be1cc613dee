#include <benchmark/benchmark.h>

#include "qbkitlibrary/runtime/GameObject.hpp"
#include "support/Allocations.hpp"

namespace qb {
namespace {

/// Starts the timer or tween of that number, which outlasts the benchmark.
using StartOne = void (*)(GameObject& owner, DisplayObject& target, int number);

void improvedTween(GameObject& owner, DisplayObject& target, int) {
    owner.startTransition(target, {.x = 100, .alpha = 0, .time = 1000h, .easing = Easing::outQuad});
}

void engineTween(GameObject& owner, DisplayObject& target, int) {
    owner.transitionTo(target, {.x = 100, .alpha = 0, .time = 1000h, .easing = Easing::outQuad});
}

void repeatingTimer(GameObject& owner, DisplayObject& target, int number) {
    owner.startTimer(
        tickLength * (1 + number % 4), [&target] { ++target.x; }, Timer::forever);
}

/// One game object, and a display object for each of its timers or tweens.
class Crowd {
public:
    Crowd(const benchmark::State& state, StartOne startOne) : startOne_(startOne) {
        for (int count = 0; count < state.range(0); ++count) targets_.push_back(newGroup());
    }

    void start() {
        owner_.gameObject_start();
        int number = 0;
        for (const auto& target : targets_) startOne_(owner_, *target, number++);
    }

    void stop() { owner_.gameObject_stop(); }

    /// Adds the time per timer or tween to the report.
    void report(benchmark::State& state) const {
        using Counter = benchmark::Counter;
        state.counters["each"] =
            Counter(static_cast<double>(targets_.size()), Counter::kIsIterationInvariantRate | Counter::kInvert);
    }

private:
    Runtime application_;
    GameObject owner_;
    StartOne startOne_;
    std::vector<Ref<Group>> targets_;
};

/// A tick in which everything merely runs on.
void runOn(benchmark::State& state, StartOne startOne) {
    Crowd crowd(state, startOne);
    crowd.start();
    runtime().tick();

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::allocationCount();
        runtime().tick();
        allocations += bench::allocationCount() - before;
    }
    crowd.report(state);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

/// A short life: started, run for a tick, cancelled and swept away.
void startAndCancel(benchmark::State& state, StartOne startOne) {
    Crowd crowd(state, startOne);
    for (auto _ : state) {
        crowd.start();
        runtime().tick();
        crowd.stop();
        runtime().tick();
    }
    crowd.report(state);
}

void crowdSizes(benchmark::internal::Benchmark* run) {
    run->Arg(1000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(runOn, improvedTweens, improvedTween)->Apply(crowdSizes);
BENCHMARK_CAPTURE(runOn, engineTweens, engineTween)->Apply(crowdSizes);
BENCHMARK_CAPTURE(runOn, timers, repeatingTimer)->Apply(crowdSizes);
BENCHMARK_CAPTURE(startAndCancel, improvedTweens, improvedTween)->Apply(crowdSizes);
BENCHMARK_CAPTURE(startAndCancel, engineTweens, engineTween)->Apply(crowdSizes);
BENCHMARK_CAPTURE(startAndCancel, timers, repeatingTimer)->Apply(crowdSizes);

}  // namespace
}  // namespace qb
