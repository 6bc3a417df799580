#include "modes/daily_challenge/Treasure.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/core/extensions/Objects.h"

namespace topsix {

namespace {
constexpr float popDuration = 0.5f;
/// The share of the lid's turn after which the coins burst out.
constexpr float openBurstAt = 0.75f;
} // namespace

void Treasure::Hide() {
    if (display)
        display->SetActive(false);
}

void Treasure::Pop() {
    if (display) {
        display->SetActive(true);
        TweenScale(display, 1.f, popDuration).From(0).SetEase(Ease::OutBack);
    }
    if (popParticleSystem)
        popParticleSystem->Play();
    if (doorTransform)
        doorTransform->SetLocalRotation(Euler({0, doorOpenStart, 0}));
}

void Treasure::Open(float duration) {
    // Through the angles themselves, so that an authored turn of more than half a circle is taken as written.
    if (doorTransform)
        TweenLocalAngles(doorTransform, {0, doorOpenEnd, 0}, duration)
            .From({0, doorOpenStart, 0})
            .SetEase(Ease::OutBack);
    Tween::DelayedCall(this, openBurstAt * duration, [this] {
        if (openParticleSystem)
            openParticleSystem->Play();
    });
}

void Treasure::SetLayer(int layer) {
    for (const Handle<SceneObject>& visual : visualObjects)
        if (visual)
            topsix::SetLayer(*visual, layer, true);
}

} // namespace topsix
