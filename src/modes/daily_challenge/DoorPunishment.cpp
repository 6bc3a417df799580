#include "modes/daily_challenge/DoorPunishment.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "modes/daily_challenge/Contestant.h"

namespace topsix {
namespace {

/// The longest wait before each of the crowd falls.
constexpr float fallDelay = 0.5f;

// The fire's beats, in seconds from the opening.
constexpr float burnAt = 0.1f;
constexpr float scorchAt = 1;
constexpr float flamesOutAt = 2;
/// The longest wait before each of the crowd catches fire, and how long each burns before it falls.
constexpr float catchDelay = 0.25f;
constexpr Range burnTime{0.5f, 1};

} // namespace

void DoorPunishment::OnDoorOpenEnd(const Crowd& contestantsFrontOf) {
    for (const Handle<DailyChallenges::Contestant>& contestant : contestantsFrontOf)
        if (contestant)
            contestant->DieDefault(fallDelay);
}

void DoorPunishmentFire::OnInitialize() {
    if (!fireFloor)
        return;
    fireFloor->SetLocalRotation(fireFloor->LocalRotation() * AngleAxis(Random::Global().Range(0.f, 360.f), axisUp));
    fireFloor->SetActive(false);
}

void DoorPunishmentFire::OnDoorOpenStart(const Crowd& contestantsFrontOf) {
    for (const Handle<ParticleSystem>& flames : particleSystems)
        if (flames)
            flames->Play();
    Tween::DelayedCall(this, burnAt, [crowd = contestantsFrontOf] {
        for (const Handle<DailyChallenges::Contestant>& contestant : crowd)
            if (contestant)
                contestant->DieFire(burnTime, catchDelay);
    });
    Tween::DelayedCall(this, scorchAt, [this] {
        if (fireFloor)
            fireFloor->SetActive(true);
    });
    Tween::DelayedCall(this, flamesOutAt, [this] {
        for (const Handle<ParticleSystem>& flames : particleSystems)
            if (flames)
                flames->Stop();
    });
}

} // namespace topsix
