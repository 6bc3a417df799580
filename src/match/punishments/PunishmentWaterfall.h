#pragma once

#include "match/punishments/Punishment.h"

namespace topsix {
class ParticleSystem;
}

namespace topsix::Punishments {

/// Water pours down on the contestant, who looks down at the puddle that spreads round its feet.
class PunishmentWaterfall : public Punishment {
public:
    void Play(Contestants::Contestant& contestant, Callback<> callback) override;

private:
    Handle<ParticleSystem> particleSystemWaterFlowing;
    Handle<ParticleSystem> particleSystemWaterRainRipple;

    REFLECT(PunishmentWaterfall, Punishment, FIELDS(particleSystemWaterFlowing, particleSystemWaterRainRipple))
};

} // namespace topsix::Punishments
