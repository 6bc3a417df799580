/*
 * Spawns a punishment from its template, places it and starts it, and gives the kinds their shared
 * helpers for timed steps, animator triggers and vibration.
 */
#include "match/punishments/Punishment.h"

#include "engine/animation/Animator.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "match/contestants/Contestant.h"

namespace topsix::Punishments {

Punishment* Punishment::PlayPunishment(const Template<Punishment>& punishment, Contestants::Contestant& contestant,
                                       Callback<> callback) {
    Punishment* copy = punishment.Instantiate();
    const SceneObject& victim = *contestant.GetObject();
    // Placement comes before `Play`, so a kind that reads its own transform there sees the final
    // one. With a flag off, the copy keeps the template's own position or rotation.
    if (copy->setPositionOnContestant)
        copy->GetObject()->SetPosition(victim.Position());
    if (copy->setRotationOnContestant)
        copy->GetObject()->SetRotation(victim.Rotation());
    copy->Play(contestant, std::move(callback));
    return copy;
}

// The delayed call is bound to this component, which is why callers can capture `this` in `call`.
void Punishment::At(float seconds, std::function<void()> call) {
    Tween::DelayedCall(this, seconds, std::move(call));
}

void Punishment::Trigger(Contestants::Contestant& contestant, std::string_view name) {
    if (contestant.Animator())
        contestant.Animator()->SetTrigger(name);
}

void Punishment::HapticMedium() {
    // Vibration is optional: without a manager the punishment plays on silently.
    if (const Handle<VibrationManager> vibration = VibrationManager::Instance())
        vibration->HapticMediumImpact();
}

void Punishment::HapticHeavy() {
    if (const Handle<VibrationManager> vibration = VibrationManager::Instance())
        vibration->HapticHeavyImpact();
}

} // namespace topsix::Punishments
