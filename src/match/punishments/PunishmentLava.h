#pragma once

#include "match/punishments/Punishment.h"

namespace topsix {
class ParticleSystem;
}

namespace topsix::Punishments {

/// The floor opens under the contestant, who drops into the lava; it bursts up after. On a floor without a hatch the
/// punishment's own pit opens instead. The hatch closes when the punishment is destroyed.
class PunishmentLava : public Punishment {
public:
    void Play(Contestants::Contestant& contestant, Callback<> callback) override;

protected:
    void OnDestroy() override;

private:
    Handle<ParticleSystem> lavaExplosionParticleSystem;
    /// Shown where the set has no hatch; may be left out.
    Handle<SceneObject> pit;
    bool played = false;

    REFLECT(PunishmentLava, Punishment, FIELDS(lavaExplosionParticleSystem, pit))
};

} // namespace topsix::Punishments
