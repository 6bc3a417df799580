#include "framework/ui/transitions/Fade.h"

#include "engine/ui/UiTweens.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

Ref<Fade> Fade::Create(float duration) {
    const Ref<Fade> fade = Create();
    fade->duration = duration;
    return fade;
}

void Fade::PlayShow(UiBase& ui, Callback<> callback) {
    Transition::PlayShow(ui, callback);
    Play(ui, 0, 1, callback);
}

void Fade::PlayHide(UiBase& ui, Callback<> callback) {
    Transition::PlayHide(ui, callback);
    Play(ui, 1, 0, callback);
}

void Fade::Check(const Checker& check) const {
    check.NotNegative(duration);
}

void Fade::Play(UiBase& ui, float from, float to, const Callback<>& callback) {
    // In a sequence of its own, so that killing the group's tweens cannot leave the blocker up.
    playSequence = Sequence(nullptr);
    playSequence.Append(TweenAlpha(ui.GetBody()->canvasGroup, to, duration).From(from).SetEase(Ease::Linear))
        .OnComplete(callback);
}

} // namespace topsix
