#include "match/punishments/PunishmentLava.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "match/contestants/Contestant.h"
#include "match/punishments/PunishmentStage.h"

namespace topsix::Punishments {
namespace {

constexpr float hatchDuration = 0.5f;
constexpr float sinkDepth = 10;

} // namespace

void PunishmentLava::Play(Contestants::Contestant& contestant, Callback<> callback) {
    const PunishmentStage& stage = PunishmentStage::Get();
    if (stage.showOpponentProjector)
        stage.showOpponentProjector(false);
    played = true;
    if (stage.openHatch)
        stage.openHatch(hatchDuration);
    if (pit)
        pit->SetActive(!stage.openHatch);
    Trigger(contestant, "falling");

    const Handle<SceneObject> victim = contestant.GetObject();
    At(1, [victim] {
        if (victim)
            TweenPosition(victim, verticalAxis, victim->Position().y - sinkDepth, 1).SetEase(Ease::InSine);
    });
    At(1.5f, [this] { lavaExplosionParticleSystem->Play(); });
    At(2, [callback] { callback.Invoke(); });
}

void PunishmentLava::OnDestroy() {
    if (!played)
        return;
    // The set outlives this, so the projector comes back on the set's own time.
    const PunishmentStage stage = PunishmentStage::Get();
    if (stage.closeHatch)
        stage.closeHatch(hatchDuration);
    if (stage.showOpponentProjector)
        Tween::DelayedCall(hatchDuration, Callback<>::Unowned([show = stage.showOpponentProjector] { show(true); }));
}

} // namespace topsix::Punishments
