/*
 * Launches a burst of clones from a template, each on its own sequence: a wait, a scatter to a
 * random spot near the start, a pause and a flight to the goal, after which the clone is handed
 * back. `Play` splits the duration among these stages by weight and varies each stage per clone.
 * `Scatter` and `Gather` run on the clone, not on the template, and append their tweens to the
 * sequence they are given.
 */
#include "framework/ui/effects/CollectableMultiple.h"

#include "engine/assets/Checker.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"

namespace topsix {

namespace {

float Around(float value, float spread) {
    return value + Random::Global().Range(-spread / 2, spread / 2);
}

float SecondsAround(float seconds, float spread) {
    // A spread of more than twice the value could give a negative time, so the result stops at 0.
    return std::max(Around(seconds, spread), 0.f);
}

} // namespace

void CollectableMultiple::Play(Vec2 from, Vec2 to, float duration, Callback<> callback) {
    // The default weights add up to 1.55, so a duration of 1.55 s makes a unit 1 s and the spread
    // 0.1 s. The wait then lies between 0.1 and 0.2 s, and the scatter between 0.45 and 0.55 s.
    const float unit = duration / TotalWeight();
    const float spread = durationRandomWeight * unit;
    for (int i = 0; i < numberOfBill; ++i) {
        CollectableMultiple* clone = Clone();
        const Sequence flight(clone);
        flight.AppendInterval(SecondsAround(durationStartWeight * unit + spread / 2, spread));
        clone->Scatter(flight, from, SecondsAround(durationSpawnWeight * unit, spread));
        flight.AppendInterval(SecondsAround(durationDelayWeight * unit, spread));
        clone->Gather(flight, to, SecondsAround(durationMovementWeight * unit, spread));
        flight.OnComplete([clone] { clone->Unclone(); });
    }
    // This is the average arrival, not the last one. In the example above the stages average 0.15
    // + 0.5 + 0.1 + 0.75 = 1.5 s, which is the duration less half the spread, while single clones
    // land between 1.3 and 1.7 s. The call hangs on no clone, so it comes even when `numberOfBill`
    // is 0.
    if (callback)
        Tween::DelayedCall(duration - spread / 2, callback);
}

void CollectableMultiple::Check(const Checker& check) const {
    check.Required(canvasGroup);
    check.NotNegative(numberOfBill);
    // `Play` divides by this sum.
    check.That(TotalWeight() > 0, durationMovementWeight, "weights that add up to more than 0");
}

float CollectableMultiple::TotalWeight() const {
    return durationStartWeight + durationSpawnWeight + durationDelayWeight + durationMovementWeight +
           durationRandomWeight;
}

void CollectableMultiple::Scatter(const Sequence& flight, Vec2 from, float seconds) {
    SceneObject* object = GetObject();
    object->SetLocalRotation(Euler({0, 0, Around(orientationStart, orientationStartRandom)}));
    const float scale = Around(scaleSpawn, scaleSpawnRandom);
    // The points are in world space but the radius is in the parent's units: under a parent scaled
    // to 0.5, a radius of 100 reaches 50.
    const float reach = radius * (object->Parent() ? object->Parent()->WorldScale().x : 1);
    const Vec3 landing(from + Random::Global().InsideUnitCircle() * reach, 0);
    flight.Append(TweenAlpha(canvasGroup, 1, seconds / 2).From(0))
        .Join(TweenScale(object, scale, seconds).From(scale / 2).SetEase(Ease::OutBack))
        .Join(TweenPosition(object, landing, seconds).From(Vec3(from, 0)).SetEase(Ease::OutQuart));
}

void CollectableMultiple::Gather(const Sequence& flight, Vec2 to, float seconds) {
    const Vec3 angles(0, 0, Around(orientationEnd, orientationEndRandom));
    flight.Append(TweenScale(GetObject(), Around(scaleEnd, scaleEndRandom), seconds).SetEase(Ease::InCubic))
        .Join(TweenPosition(GetObject(), Vec3(to, 0), seconds).SetEase(Ease::InSine))
        .Join(TweenLocalAngles(GetObject(), angles, seconds).SetEase(Ease::InCubic));
}

} // namespace topsix
