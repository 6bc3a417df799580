#pragma once

#include "engine/core/Curve.h"
#include "match/punishments/Punishment.h"

namespace topsix {
class Animator;
class ParticleSystem;
} // namespace topsix

namespace topsix::Punishments {

/// A wrecking ball swings in and knocks the contestant off the set along a curve towards `contestantEndPoint`.
class PunishmentWreckingBall : public Punishment {
public:
    void Play(Contestants::Contestant& contestant, Callback<> callback) override;

private:
    /// Swings on its trigger "Fall".
    Handle<Animator> ballAnimator;
    Handle<ParticleSystem> particleSystemHit;
    Handle<SceneObject> contestantEndPoint;
    /// Over 0 to 1: the share of the way from the start to the end point, on that axis.
    Curve contestantYAnimationCurve = Curve::Linear(0, 0, 1, 1);
    Curve contestantXAnimationCurve = Curve::Linear(0, 0, 1, 1);

    REFLECT(PunishmentWreckingBall, Punishment,
            FIELDS(ballAnimator, particleSystemHit, contestantEndPoint, contestantYAnimationCurve,
                   contestantXAnimationCurve))
};

} // namespace topsix::Punishments
