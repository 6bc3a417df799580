/*
 * Times a frame on a screen of 300 keys, either left alone or marked wholly dirty, and a hit test
 * at a point that none of the keys covers. Each benchmark builds the same screen in a headless run
 * of its own.
 */
#include "support/HeadlessRun.h"

#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointers/HitTest.h"

#include <benchmark/benchmark.h>

namespace topsix {
namespace {

// Twenty rows of 15 keys make the 300.
constexpr const char* screenOf300Keys = R"(
components: [Canvas, CanvasScaler, VerticalLayoutGroup: {controlWidth: true, controlHeight: true}]
children:
  - repeat: 20
    components: [HorizontalLayoutGroup: {controlWidth: true, controlHeight: true, spacing: 4}]
    children: [{repeat: 15, rect: {}, components: [Graphic, LayoutElement: {preferred: 60}, Button]}]
    rect: {})";

/// The argument says whether every frame finds the whole screen dirty.
void FrameWith300LaidOutKeys(benchmark::State& state) {
    HeadlessRun run;
    SceneObject* screen = run.Build(screenOf300Keys);
    run.Frames();
    // Read after the first frames, so that the counter holds only the passes of the timed loop.
    // `kAvgIterations` then divides the difference by the iterations.
    const long long before = Layout::PassCount();
    for (auto _ : state) {
        if (state.range())
            Layout::MarkDirty(*screen);
        App().Frame(1.f / 60);
    }
    state.counters["passes"] = {static_cast<double>(Layout::PassCount() - before), benchmark::Counter::kAvgIterations};
}
BENCHMARK(FrameWith300LaidOutKeys)->ArgName("dirty")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void HitTestThatMisses300Keys(benchmark::State& state) {
    HeadlessRun run;
    run.Build(screenOf300Keys);
    for (auto _ : state)
        benchmark::DoNotOptimize(HitTest({1, 1}));
}
BENCHMARK(HitTestThatMisses300Keys)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace topsix
