#include <benchmark/benchmark.h>

#include "qbkitlibrary/particles/QBParticles.hpp"
#include "support/Allocations.hpp"

namespace qb {
namespace {

/// An emitter whose every start is one burst of particles that fly, fall, spin, fade and bounce without dying.
class ParticleBurst {
public:
    explicit ParticleBurst(const benchmark::State& state) : count_(static_cast<double>(state.range(0))) {
        // Nothing is drawn, so the sheet needs no texture.
        const auto sheet = std::make_shared<ImageSheet>(Picture{nullptr, {8, 8}}, SheetData{.frames = {{0, 0, 8, 8}}});
        particles().CreateParticleType("spark", {.ImageSheet = sheet,
                                                 .frames = {1},
                                                 .velocityStart = 200,
                                                 .directionVariation = 360,
                                                 .weight = 0.1,
                                                 .rotationChange = 90,
                                                 .alphaStart = 0.5,
                                                 .fadeInSpeed = 0.1,
                                                 .scaleInSpeed = 1,
                                                 .scaleMax = 2,
                                                 .colorChange = Color{-1, -1, -1},
                                                 .lifeTime = 1000h,
                                                 .bounceX = true,
                                                 .bounceY = true});
        particles().CreateEmitter("burst", {.x = 160, .y = 240});
        particles().AttachParticleType("burst", "spark", {.emissionRate = count_});
        particles().CreateFXField("wind", {.mode = FXMode::directionalPull, .x = 160, .y = 400, .radius = 40});
        particles().StartAutoUpdate();
    }

    void emit() {
        particles().StartEmitter("burst", true);
        runtime().tick();
    }

    /// Adds the time per particle to the report.
    void report(benchmark::State& state) const {
        using Counter = benchmark::Counter;
        state.counters["each"] = Counter(count_, Counter::kIsIterationInvariantRate | Counter::kInvert);
        if (particles().CountParticles() != count_) state.SkipWithError("particles were lost");
    }

private:
    Runtime application_;
    double count_;
};

void particlesRunOn(benchmark::State& state) {
    ParticleBurst burst(state);
    burst.emit();

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::allocationCount();
        runtime().tick();
        allocations += bench::allocationCount() - before;
    }
    burst.report(state);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

/// A short life: born, moved once, cleared and swept away.
void particlesBornAndCleared(benchmark::State& state) {
    ParticleBurst burst(state);
    const auto renew = [&] {
        particles().ClearParticles("burst");
        burst.emit();
    };
    // The first rounds would measure how fast the system hands out fresh memory.
    for (int round = 0; round < 3; ++round) renew();
    for (auto _ : state) renew();
    burst.report(state);
}

BENCHMARK(particlesRunOn)->RangeMultiplier(10)->Range(1'000, 100'000);
BENCHMARK(particlesBornAndCleared)->RangeMultiplier(10)->Range(1'000, 100'000);

}  // namespace
}  // namespace qb
