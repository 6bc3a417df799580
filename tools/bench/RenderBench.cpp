#include "support/HeadlessRun.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/passes/DrawList.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/RenderScene.h"
#include "platform/OffscreenContext.h"

#include <benchmark/benchmark.h>

namespace topsix {
namespace {

void BuildSet(HeadlessRun& run, bool crowded) {
    run.Build(crowded ? "use: sample_set/crowded_studio" : "use: sample_set/studio");
    PerRun<RenderSettings>().skyboxMaterial = Assets::Load<Sky>("sample_set/sky");
    run.Frames();
}

/// Whole frames at 540 x 1170, each read back so that the driver has finished it.
void DrawStudio(benchmark::State& state) {
    HeadlessRun run;
    platform::OffscreenContext context;
    Renderer renderer(state.range(1));
    BuildSet(run, state.range(0));
    renderer.DrawToPicture();
    for (auto _ : state) {
        run.Frames();
        benchmark::DoNotOptimize(renderer.DrawToPicture());
    }
    state.counters["calls"] = renderer.GetCounts().drawCalls;
    state.counters["triangles"] = renderer.GetCounts().triangles;
    state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(DrawStudio)
    ->ArgNames({"crowd", "samples"})
    ->ArgsProduct({{0, 1}, {1, 4}})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// The engine's own share of such a frame: updating, posing, culling and batching.
void PrepareCrowdedStudio(benchmark::State& state) {
    HeadlessRun run;
    BuildSet(run, true);
    const RenderScene& scene = PerRun<RenderScene>();
    for (auto _ : state) {
        run.Frames();
        scene.onBeforeDraw.Invoke();
        DrawList list(CameraView(*Camera::Main()), {PerRun<RenderSettings>(), scene.renderers, scene.lights});
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(PrepareCrowdedStudio)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace topsix
