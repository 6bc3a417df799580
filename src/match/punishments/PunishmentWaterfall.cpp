/*
 * Starts the water, follows half a second later with the ripple and the contestant's reaction, and
 * calls back at 2.
 */
#include "match/punishments/PunishmentWaterfall.h"

#include "engine/particles/ParticleSystem.h"
#include "match/contestants/Contestant.h"

namespace topsix::Punishments {

void PunishmentWaterfall::Play(Contestants::Contestant& contestant, Callback<> callback) {
    particleSystemWaterFlowing->Play();
    // A handle is kept because the contestant may be gone when the step runs; the ripple plays
    // even then.
    const Handle<Contestants::Contestant> victim = &contestant;
    At(0.5f, [this, victim] {
        particleSystemWaterRainRipple->Play();
        if (victim)
            Trigger(*victim, "lookDown");
    });
    At(2, [callback] { callback.Invoke(); });
}

} // namespace topsix::Punishments
