/*
 * Times a frame that advances 2000 tweens, two on each of 1000 objects.
 */
#include "support/HeadlessRun.h"

#include "engine/tween/ObjectTweens.h"

#include <benchmark/benchmark.h>

namespace topsix {
namespace {

void FrameWith2000Tweens(benchmark::State& state) {
    HeadlessRun run;
    // Both tweens loop forever, so that none finishes and the load stays the same however many
    // iterations the library chooses to run.
    for (int i = 0; i < 1000; ++i) {
        SceneObject* object = SceneObject::Create("Coin");
        TweenLocalPosition(object, Vec3(1, 2, 3), 1)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::forever, Tween::Loop::Yoyo);
        TweenScale(object, 2, 0.7f).SetEase(Ease::OutBack).SetLoops(Tween::forever);
    }
    for (auto _ : state)
        App().Frame(1.f / 60);
    state.counters["tweens"] = Tween::Count();
}
BENCHMARK(FrameWith2000Tweens)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace topsix
