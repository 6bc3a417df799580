/*
 * Plays the freezing as a fixed timeline: snow and field at once, ice and the pose at 0.5 s, the
 * field's exit at 0.75 s, the callback at 2 s, and the ice held still at 2.5 s.
 */
#include "match/punishments/PunishmentFrozen.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "match/contestants/Contestant.h"

namespace topsix::Punishments {

void PunishmentFrozen::Play(Contestants::Contestant& contestant, Callback<> callback) {
    // Held as a handle because the contestant may be gone when the delayed step runs.
    const Handle<Contestants::Contestant> victim = &contestant;
    // Read before the fade starts, since the fade overwrites `startColor` and needs the full
    // colour as its end.
    const Color snow = particleSystemSnow->startColor;
    particleSystemSnow->Play();
    Tween::Float(this, 0, 1, 0.5f,
                 [this, snow](float t) { particleSystemSnow->startColor = Lerp(snow.WithAlpha(0), snow, t); });

    const Handle<SceneObject> field = particleSystemMagicField->GetObject();
    const Vec3 fieldScale = field->LocalScale();
    particleSystemMagicField->Play();
    TweenScale(field, fieldScale, 0.75f).From(fieldScale * 0.5f).SetEase(Ease::OutBack);

    At(0.5f, [this, victim] {
        particleSystemIcePrison->Play();
        HapticMedium();
        if (victim)
            Trigger(*victim, "frozen");
    });
    // Starts as the 0.75 s growth ends, so the two scale tweens follow each other.
    At(0.75f, [field] {
        TweenScale(field, Vec3(0), 0.5f).SetEase(Ease::Linear).OnComplete([field] { field->SetActive(false); });
    });
    At(2, [callback] { callback.Invoke(); });
    At(2.5f, [this] { particleSystemIcePrison->Pause(); });
}

} // namespace topsix::Punishments
