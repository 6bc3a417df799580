#include "support/HeadlessRun.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/passes/DrawList.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/RenderScene.h"
#include "engine/render/scene/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "platform/OffscreenContext.h"

#include <benchmark/benchmark.h>

namespace topsix {
namespace {

/// 0: the bare studio; 1: with 16 contestants in the plain costume and 50 spectators; 2: the same with the
/// contestants in every costume in turn, which is what a bracket shows.
void BuildSet(HeadlessRun& run, int crowd) {
    SceneObject* set = run.Build(crowd ? "use: sample_set/crowded_studio" : "use: sample_set/studio");
    PerRun<RenderSettings>().skyboxMaterial = Assets::Load<Sky>("sample_set/sky");
    if (crowd == 2) {
        const std::vector<std::string> costumes = Assets::List("cast/costumes");
        const std::vector<SceneObject*>& contestants = set->Find("Contestants")->Children();
        for (std::size_t i = 0; i < contestants.size(); ++i)
            contestants[i]->GetComponent<SkinnedMeshRenderer>()->Wear(Assets::Load<Mesh>(costumes[i % costumes.size()]),
                                                                      *contestants[i]);
    }
    run.Frames();
}

/// Whole frames at 540 x 1170, each read back so that the driver has finished it.
void MeasureDrawing(benchmark::State& state, HeadlessRun& run, Renderer& renderer) {
    renderer.DrawToPicture();
    for (auto _ : state) {
        run.Frames();
        benchmark::DoNotOptimize(renderer.DrawToPicture());
    }
    state.counters["calls"] = renderer.GetCounts().drawCalls;
    state.counters["triangles"] = renderer.GetCounts().triangles;
    state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}

void DrawStudio(benchmark::State& state) {
    HeadlessRun run;
    platform::OffscreenContext context;
    Renderer renderer(state.range(1));
    BuildSet(run, state.range(0));
    MeasureDrawing(state, run, renderer);
}
BENCHMARK(DrawStudio)
    ->ArgNames({"crowd", "samples"})
    ->ArgsProduct({{0, 1, 2}, {1, 4}})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// The default studio in the round shot, with its seated audience of 51 and 16 contestants.
void DrawCrowdedStudioClassic(benchmark::State& state) {
    HeadlessRun run;
    platform::OffscreenContext context;
    Renderer renderer(state.range());
    run.Build("use: studio/crowded");
    run.Frames(2);
    MeasureDrawing(state, run, renderer);
}
BENCHMARK(DrawCrowdedStudioClassic)
    ->ArgName("samples")
    ->Arg(1)
    ->Arg(4)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// The engine's own share of such a frame: updating, posing, culling and batching.
void PrepareCrowdedStudio(benchmark::State& state) {
    HeadlessRun run;
    BuildSet(run, state.range());
    const RenderScene& scene = PerRun<RenderScene>();
    for (auto _ : state) {
        run.Frames();
        scene.onBeforeDraw.Invoke();
        DrawList list(CameraView(*Camera::Main()), {PerRun<RenderSettings>(), scene.renderers, scene.lights});
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(PrepareCrowdedStudio)->ArgName("crowd")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace topsix
