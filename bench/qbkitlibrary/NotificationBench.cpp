/*
 * Measures whether notifying one listener grows dearer with the number of listeners registered for
 * other signals, by running with 10 and with 100,000 of them.
 */
#include <benchmark/benchmark.h>

#include "qbkitlibrary/core/QBNotification.hpp"

namespace qb {
namespace {

/// One notification to one listener, among observers of as many other signals.
void notifyAmongOtherObservers(benchmark::State& state) {
    const Runtime application;
    const std::vector<Owner> others(state.range(0));
    // Each owner listens to a signal of its own index, and none of these is sent in the loop.
    for (std::size_t index = 0; index < others.size(); ++index) {
        notifications().registerListener(Signal{index}, others[index], [] {});
    }
    const Signal<int> signal{"QBCredits", "creditsChanged"};
    int total = 0;
    notifications().registerListener(signal, application, [&](int change) { total += change; });

    for (auto _ : state) notifications().notify(signal, 1);
    benchmark::DoNotOptimize(total);
}
BENCHMARK(notifyAmongOtherObservers)->Arg(10)->Arg(100'000);

}  // namespace
}  // namespace qb
