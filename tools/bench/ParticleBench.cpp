/*
 * Times a frame of falling confetti, with or without turning its particles into quads.
 */
#include "support/HeadlessRun.h"

#include "engine/particles/ParticleQuads.h"
#include "engine/particles/ParticleSystem.h"

#include <benchmark/benchmark.h>

namespace topsix {
namespace {

/// The argument says whether each frame also makes their quads.
void FrameWith500PiecesOfConfetti(benchmark::State& state) {
    HeadlessRun run;
    auto* system =
        run.Build("{use: templates/particles/confetti_rain, with: {rate: 100}}")->GetComponent<ParticleSystem>();
    system->Play();
    // Lets the confetti build up first, so that the timing doesn't begin with an empty system.
    run.Frames(400);
    for (auto _ : state) {
        App().Frame(1.f / 60);
        if (state.range())
            benchmark::DoNotOptimize(ParticleQuads(*system, {}));
    }
    // The number after the last iteration, not an average.
    state.counters["particles"] = system->Particles().size();
}
BENCHMARK(FrameWith500PiecesOfConfetti)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace topsix
