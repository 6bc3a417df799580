/*
 * Swings the ball, and at the moment of the hit plays the effects and sends the contestant flying
 * along two curves. The effects come even if the contestant is gone by then.
 */
#include "match/punishments/PunishmentWreckingBall.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "match/contestants/Contestant.h"

namespace topsix::Punishments {
namespace {

constexpr float hitAt = 1;
// The flight ends at `hitAt` + `flight`, 1 + 1, which is when the callback fires.
constexpr float flight = 1;

} // namespace

void PunishmentWreckingBall::Play(Contestants::Contestant& contestant, Callback<> callback) {
    ballAnimator->SetTrigger("Fall");
    const Handle<Contestants::Contestant> victim = &contestant;
    At(hitAt, [this, victim] {
        particleSystemHit->Play();
        HapticHeavy();
        if (!victim)
            return;
        Trigger(*victim, "WreckingBallHit");
        const Handle<SceneObject> body = victim->GetObject();
        const Vec3 start = body->Position();
        const Vec3 end = contestantEndPoint->Position();
        // Unclamped, a curve may overshoot: from x 0 to 4, a value of 1.25 gives 5. Depth stays at
        // its start value, whatever the end point's is.
        Tween::Float(body.Get(), 0, 1, flight,
                     [body, start, end, x = contestantXAnimationCurve, y = contestantYAnimationCurve](float v) {
                         body->SetPosition({LerpUnclamped(start.x, end.x, x.Evaluate(v)),
                                            LerpUnclamped(start.y, end.y, y.Evaluate(v)), start.z});
                     });
    });
    At(2, [callback] { callback.Invoke(); });
}

} // namespace topsix::Punishments
