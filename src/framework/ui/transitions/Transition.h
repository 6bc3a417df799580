#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"

namespace topsix {

class UiBase;

/// How a screen comes and goes. One may serve many screens at once, and may be dropped while it still plays.
class TransitionBase : public Asset {
public:
    /// In seconds.
    virtual float Duration() const = 0;
    /// An override calls this first, which undoes what other transitions left, and calls back when it is done.
    virtual void PlayShow(UiBase& ui, Callback<>) { ResetUI(ui); }
    virtual void PlayHide(UiBase& ui, Callback<>) { ResetUI(ui); }

private:
    static void ResetUI(UiBase& ui);

    REFLECT(TransitionBase, Asset)
};

/// `class Fade : public Transition<Fade>`.
template <class T>
class Transition : public TransitionBase {
public:
    static Ref<T> Create() { return std::make_shared<T>(); }
};

} // namespace topsix
