#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/transitions/Transition.h"

namespace topsix {

/// Fades the screen's body evenly, in scaled time.
class Fade : public Transition<Fade> {
public:
    using Transition::Create;
    static Ref<Fade> Create(float duration);

    float Duration() const override { return duration; }
    void PlayShow(UiBase& ui, Callback<> callback) override;
    void PlayHide(UiBase& ui, Callback<> callback) override;

    void Check(const Checker& check) const;

private:
    void Play(UiBase& ui, float from, float to, const Callback<>& callback);

    float duration = 0.25f;
    /// The one that it started last.
    Sequence playSequence;

    REFLECT(Fade, Transition, FIELDS(duration))
};

} // namespace topsix
