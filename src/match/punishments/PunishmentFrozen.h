#pragma once

#include "match/punishments/Punishment.h"

namespace topsix {
class ParticleSystem;
}

namespace topsix::Punishments {

/// Snow falls and a glittering field closes in; then the contestant is caught in a block of ice and stays there.
class PunishmentFrozen : public Punishment {
public:
    void Play(Contestants::Contestant& contestant, Callback<> callback) override;

private:
    Handle<ParticleSystem> particleSystemSnow;
    Handle<ParticleSystem> particleSystemMagicField;
    Handle<ParticleSystem> particleSystemIcePrison;

    REFLECT(PunishmentFrozen, Punishment, FIELDS(particleSystemSnow, particleSystemMagicField, particleSystemIcePrison))
};

} // namespace topsix::Punishments
