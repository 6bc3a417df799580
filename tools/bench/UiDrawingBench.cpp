/*
 * Times whole frames of still UI, drawn offscreen and read back, for an empty run, 300 elements,
 * the Kit scene, and that scene over a studio. Each benchmark only fills its run and hands it to
 * `DrawFrames`, which owns the renderer, warms it up and fills the counters. The empty run is the
 * baseline to subtract from the others.
 */
#include "support/HeadlessRun.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextCounters.h"
#include "engine/ui/layout/Layout.h"
#include "platform/OffscreenContext.h"

#include <benchmark/benchmark.h>

namespace topsix {
namespace {

/// Shapes, icons and labels in turn, strewn so that they overlap in every order.
constexpr const char* screenOf300Elements = R"(
rect: {}
components: [Canvas, CanvasScaler]
children:
  - repeat: 75
    let: {at: [$(noise(i) * 900 - 450), $(noise(i + 100) * 2100 - 1050)]}
    splice:
      - {use: templates/card, rect: {position: $at, size: [240, 130]}}
      - {use: templates/hexagon_badge, rect: {position: $at}}
      - {use: templates/icon, with: {icon: coin, size: 80}, rect: {position: $at}}
      - {use: templates/title, with: {text: "No. $i", size: 48}, rect: {position: $at, size: [220, 100]}})";

/// Whole frames in which nothing changes, at 540 x 1170. The CPU time is that of all the driver's threads.
void DrawFrames(benchmark::State& state, HeadlessRun& run) {
    // Declared before the renderer, so that it is there first and is destroyed last.
    const platform::OffscreenContext context;
    Renderer renderer;
    run.Frames(2);
    // An untimed first picture, so that work done only once stays out of the measurement.
    renderer.DrawToPicture();
    // A copy, not a reference: the counters go on counting, and the differences below need the old
    // values.
    const TextCounters text = PerRun<TextCounters>();
    const long long passes = Layout::PassCount();
    for (auto _ : state) {
        run.Frames();
        benchmark::DoNotOptimize(renderer.DrawToPicture());
    }
    state.counters["drawCalls"] = renderer.GetCounts().drawCalls;
    state.counters["triangles"] = renderer.GetCounts().triangles;
    // Layout passes and text layouts together, summed over the whole loop. Since nothing changes,
    // a number above zero shows work repeated without need.
    state.counters["layouts"] = Layout::PassCount() - passes + PerRun<TextCounters>().layouts - text.layouts;
    state.counters["shapings"] = PerRun<TextCounters>().shapings - text.shapings;
}

void AsFrameTimes(benchmark::internal::Benchmark* benchmark) {
    benchmark->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

/// What the others include for clearing and reading back.
void DrawNoUi(benchmark::State& state) {
    HeadlessRun run;
    DrawFrames(state, run);
}
BENCHMARK(DrawNoUi)->Apply(AsFrameTimes);

void Draw300UiElements(benchmark::State& state) {
    HeadlessRun run;
    // 75 repeats of four templates make the 300.
    run.Build(screenOf300Elements);
    DrawFrames(state, run);
}
BENCHMARK(Draw300UiElements)->Apply(AsFrameTimes);

void DrawTheKit(benchmark::State& state) {
    HeadlessRun run;
    Scenes::LoadNow("Kit", Scenes::Mode::Replace);
    DrawFrames(state, run);
}
BENCHMARK(DrawTheKit)->Apply(AsFrameTimes);

void DrawTheKitOverTheStudio(benchmark::State& state) {
    HeadlessRun run;
    // The Kit's first root must have a child named Backdrop. It is switched off so that the studio
    // isn't hidden behind it.
    Scenes::LoadNow("Kit", Scenes::Mode::Replace).Roots().front()->Find("Backdrop")->SetActive(false);
    run.Build("use: sample_set/crowded_studio");
    DrawFrames(state, run);
}
BENCHMARK(DrawTheKitOverTheStudio)->Apply(AsFrameTimes);

} // namespace
} // namespace topsix
