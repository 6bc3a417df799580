/*
 * Turns the two hatch leaves between their closed and open angles. Opening and closing each check
 * and flip the flag, then hand over to MoveHatch, which owns the one running sequence.
 */
#include "match/stage/Ground.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

namespace topsix::Props {

void Ground::OpenHatch(float duration) {
    if (isHatchOpen)
        return;
    isHatchOpen = true;
    MoveHatch(hatchAOpenValue, hatchBOpenValue, duration, Ease::InBack);
}

void Ground::CloseHatch(float duration) {
    if (!isHatchOpen)
        return;
    isHatchOpen = false;
    MoveHatch(hatchACloseValue, hatchBCloseValue, duration, Ease::OutBack);
}

void Ground::OnDestroy() {
    sequence.Kill();
}

void Ground::MoveHatch(Vec3 angleA, Vec3 angleB, float duration, Ease ease) {
    // Stops an unfinished move first, so that an old sequence cannot go on turning the leaves
    // against the new angles, even when these are set at once.
    sequence.Kill();
    if (duration <= 0) {
        hatchA->SetRotation(Euler(angleA));
        hatchB->SetRotation(Euler(angleB));
        return;
    }
    sequence = Sequence(this);
    // Joined, so both leaves turn together.
    sequence.Append(TweenRotation(hatchA, Euler(angleA), duration).SetEase(ease))
        .Join(TweenRotation(hatchB, Euler(angleB), duration).SetEase(ease));
}

} // namespace topsix::Props
