/*
 * Runs the fall as a timeline of delayed steps: the contestant's animation starts at once, then
 * the body sinks, the lava bursts and the callback fires. `Play` notes that it ran, and
 * `OnDestroy` puts the hatch and the opponent's projector back only then. Ground and buzzer are
 * looked up through the scenery at each use, and either may be missing.
 */
#include "match/punishments/PunishmentLava.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "match/contestants/Contestant.h"
#include "match/stage/Buzzer.h"
#include "match/stage/Ground.h"
#include "match/stage/Scenery.h"

namespace topsix::Punishments {
namespace {

constexpr float hatchDuration = 0.5f;
constexpr float sinkDepth = 10;

/// The floor with the hatch of the loaded set, if there is one.
Handle<Props::Ground> Ground() {
    const Handle<Scenery> scenery = Scenery::Instance();
    return scenery ? scenery->Ground() : nullptr;
}

Handle<Props::Buzzer> OpponentBuzzer() {
    const Handle<Scenery> scenery = Scenery::Instance();
    return scenery ? scenery->BuzzerPlayer2() : nullptr;
}

} // namespace

void PunishmentLava::Play(Contestants::Contestant& contestant, Callback<> callback) {
    played = true;
    if (const Handle<Props::Buzzer> buzzer = OpponentBuzzer())
        buzzer->HideProjector();
    const Handle<Props::Ground> ground = Ground();
    if (ground)
        ground->OpenHatch(hatchDuration);
    // The pit stands in for the hatch, so it is active only when no ground was found.
    if (pit)
        pit->SetActive(!ground);
    Trigger(contestant, "falling");

    const Handle<SceneObject> victim = contestant.GetObject();
    // The drop starts at 1 and takes 1, so it ends as the callback fires at 2; the burst at 1.5
    // comes halfway down.
    At(1, [victim] {
        if (victim)
            TweenPosition(victim, verticalAxis, victim->Position().y - sinkDepth, 1).SetEase(Ease::InSine);
    });
    At(1.5f, [this] { lavaExplosionParticleSystem->Play(); });
    At(2, [callback] { callback.Invoke(); });
}

void PunishmentLava::OnDestroy() {
    // Without a `Play` neither hatch nor projector was touched, so there is nothing to put back.
    if (!played)
        return;
    if (const Handle<Props::Ground> ground = Ground())
        ground->CloseHatch(hatchDuration);
    // The buzzer outlives this, so its light comes back on the buzzer's own time.
    if (const Handle<Props::Buzzer> buzzer = OpponentBuzzer())
        Tween::DelayedCall(buzzer.Get(), hatchDuration, [buzzer] { buzzer->ShowProjector(); });
}

} // namespace topsix::Punishments
