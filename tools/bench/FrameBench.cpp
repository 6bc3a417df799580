#include "support/HeadlessRun.h"

#include <benchmark/benchmark.h>

namespace topsix {
namespace {

/// From nothing to the end of the first frame, and quitting again.
void StartGame(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessRun run;
        run.Game().Start();
        run.Frames();
    }
}
BENCHMARK(StartGame)->Unit(benchmark::kMillisecond);

/// What the frame loop itself costs.
void EmptyFrame(benchmark::State& state) {
    HeadlessRun run;
    for (auto _ : state)
        run.Frames();
}
BENCHMARK(EmptyFrame);

} // namespace
} // namespace topsix
