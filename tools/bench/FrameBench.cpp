#include "framework/ui/screens/VorlaUi.h"
#include "meta/screens/home/MenuHome.h"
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

/// From nothing to the home screen shown and free for a tap, through the splash and the whole start-up of a new
/// player, with frames as fast as they go. The game time that the start-up waits is counted as "frames".
void LaunchToHome(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        HeadlessRun run;
        run.Game().Start();
        for (frames = 0; frames < 60 * HeadlessRun::framesPerSecond; ++frames) {
            const Handle<MenuHome> home = MenuHome::Instance();
            const Handle<VorlaUi> screens = VorlaUi::Existing();
            if (home && home->State() == UiBase::States::Shown && screens && !screens->IsBlocked())
                break;
            run.Frames();
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(LaunchToHome)->Unit(benchmark::kMillisecond);

/// What the frame loop itself costs.
void EmptyFrame(benchmark::State& state) {
    HeadlessRun run;
    for (auto _ : state)
        run.Frames();
}
BENCHMARK(EmptyFrame);

} // namespace
} // namespace topsix
