#pragma once

#include "match/punishments/Punishment.h"

namespace topsix {
class ParticleSystem;
}

namespace topsix::Punishments {

/// A twister comes across the floor, catches the contestant, whirls it round and off, and goes back the way it came.
class PunishmentTornado : public Punishment {
public:
    void Play(Contestants::Contestant& contestant, Callback<> callback) override;

private:
    Handle<ParticleSystem> mainParticleSystem;
    Handle<SceneObject> fromTarget;
    Handle<SceneObject> toTarget;
    /// Carries the contestant away.
    Handle<SceneObject> contestantParent;

    REFLECT(PunishmentTornado, Punishment, FIELDS(mainParticleSystem, fromTarget, toTarget, contestantParent))
};

} // namespace topsix::Punishments
