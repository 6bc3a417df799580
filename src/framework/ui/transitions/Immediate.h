/*
 * Finishes a show or a hide within the call itself: the base first puts the body back to full
 * alpha, then the callback runs before the caller goes on.
 */
#pragma once

#include "framework/ui/transitions/Transition.h"

namespace topsix {

/// No animation: it is done within the call.
class Immediate : public Transition<Immediate> {
public:
    float Duration() const override { return 0; }

    void PlayShow(UiBase& ui, Callback<> callback) override {
        Transition::PlayShow(ui, callback);
        callback.Invoke();
    }

    void PlayHide(UiBase& ui, Callback<> callback) override {
        Transition::PlayHide(ui, callback);
        callback.Invoke();
    }

    REFLECT(Immediate, Transition)
};

} // namespace topsix
