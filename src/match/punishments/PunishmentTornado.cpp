/*
 * Moves the twister from one marker to another, hands the contestant over to a moving parent
 * object, and sends the twister back before it calls back. The constants form one timeline,
 * counted from `Play`.
 */
#include "match/punishments/PunishmentTornado.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "match/contestants/Contestant.h"

namespace topsix::Punishments {
namespace {

constexpr float travel = 2;
constexpr float catchAt = 2.2f;
constexpr float leaveAt = 5.2f;
// Equals `leaveAt` + `travel`, 5.2 + 2, so the twister is back where it began when it shrinks and
// the callback fires; change the three together.
constexpr float endAt = 7.2f;
const Spiral whirl{axisUp, 0.5f, 50, 0.25f};

} // namespace

void PunishmentTornado::Play(Contestants::Contestant& contestant, Callback<> callback) {
    const Handle<SceneObject> twister = mainParticleSystem->GetObject();
    twister->SetPosition(fromTarget->Position());
    mainParticleSystem->Play();
    TweenPosition(twister, toTarget->Position(), travel).SetEase(Ease::OutCubic);

    const Handle<Contestants::Contestant> victim = &contestant;
    At(catchAt, [this, victim] {
        if (!victim)
            return;
        Trigger(*victim, "twister");
        TweenSpiral(victim->GetObject(), whirl, 5);
        // Keeping the world placement avoids a jump at the change of parent; from here the
        // parent's own tweens carry the victim along.
        victim->GetObject()->SetParent(contestantParent.Get(), SceneObject::Keep::World);
        TweenLocalPosition(contestantParent, depthAxis, 1, 2.5f);
        TweenLocalRotation(contestantParent, Euler({0, 50, 0}), 2);
    });
    At(leaveAt, [this, twister] { TweenPosition(twister, fromTarget->Position(), travel).SetEase(Ease::InCubic); });
    At(endAt, [twister, callback] {
        TweenScale(twister, 0.f, 0.5f);
        callback.Invoke();
    });
}

} // namespace topsix::Punishments
