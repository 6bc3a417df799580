/*
 * Takes a screen through its states. `Initialize` settles on `Shown` or `Hidden`; `Show` and
 * `Hide` enter a passing state, play a transition and hand it a closure that settles the state and
 * announces the end. In between, `pending` keeps the caller's callback and, with `autoBlock`, the
 * root holds input back.
 */
#include "framework/ui/screens/Ui.h"

#include "engine/core/Application.h"
#include "framework/ui/screens/VorlaUi.h"
#include "framework/ui/transitions/Immediate.h"

namespace topsix {

void UiBase::Initialize() {
    if (!body)
        body = GetObject()->GetComponentInChildren<Body>(true);
    state = showAtInit ? States::Shown : States::Hidden;
    GetObject()->SetActive(showAtInit);
}

void UiBase::Show(Callback<> callback, bool closeShownUI, Ref<TransitionBase> wanted, bool autoBlock) {
    if (closeShownUI)
        VorlaUi::Instance()->HideAllUI();
    if (state != States::Hidden) {
        Log::Info("The UI is already shown");
        AnnounceShowStart();
        return AnnounceShowEnd(callback);
    }

    const Ref<TransitionBase> chosen = Choose(std::move(wanted));
    // Set before the transition starts, so a second `Show` in the meantime finds the screen no
    // longer `Hidden` and merely announces, without a second transition.
    state = States::Show;
    GetObject()->SetActive(true);
    AnnounceShowStart();
    if (autoBlock)
        HoldInput();
    pending = callback;
    const auto finish = [this, autoBlock] {
        state = States::Shown;
        if (autoBlock)
            FreeInput();
        // `pending` is emptied before the callback runs. A callback that calls `Hide` at once can
        // thus store its own there, and `OnDestroy` cannot run this one again.
        AnnounceShowEnd(std::exchange(pending, {}));
    };
    chosen->PlayShow(*this, {this, finish});
}

void UiBase::Hide(Callback<> callback, Ref<TransitionBase> wanted, bool autoBlock) {
    if (state != States::Shown) {
        Log::Info("The UI is already hidden");
        AnnounceHideStart();
        return AnnounceHideEnd(callback);
    }

    const Ref<TransitionBase> chosen = Choose(std::move(wanted));
    state = States::Hide;
    AnnounceHideStart();
    if (autoBlock)
        HoldInput();
    pending = callback;
    const auto finish = [this, autoBlock] {
        // The screen is fully hidden and inactive before anyone is told, so the callback may show
        // it again straight away.
        state = States::Hidden;
        GetObject()->SetActive(false);
        if (autoBlock)
            FreeInput();
        AnnounceHideEnd(std::exchange(pending, {}));
    };
    chosen->PlayHide(*this, {this, finish});
}

void UiBase::OnDestroy() {
    // Its transition will never complete, so it lets go of the input that it holds.
    if (holdsInput)
        if (const Handle<VorlaUi> root = VorlaUi::Existing())
            root->Unblock();
    // Once the game has quit, everything goes, the screens that a waiter would show next too: nothing goes on.
    if (App().HasQuit())
        pending = {};
    else
        pending.InvokeOnce();
}

// The flag records that one `Block` is still owed its `Unblock`, which `OnDestroy` pays if the
// transition is cut short.
void UiBase::HoldInput() {
    holdsInput = true;
    VorlaUi::Instance()->Block();
}

void UiBase::FreeInput() {
    holdsInput = false;
    VorlaUi::Instance()->Unblock();
}

// Ends with `Immediate`, so `Show` and `Hide` need no separate path for a screen without a
// transition.
Ref<TransitionBase> UiBase::Choose(Ref<TransitionBase> wanted) const {
    for (const Ref<TransitionBase>& candidate : {wanted, transition, VorlaUi::Instance()->transition})
        if (candidate)
            return candidate;
    return Immediate::Create();
}

void UiBase::AnnounceShowStart() {
    OnShowStart();
    onShowStartEvent.Invoke();
}

// The callback goes first, so the hook and the event run after whatever it has started.
void UiBase::AnnounceShowEnd(const Callback<>& callback) {
    callback.Invoke();
    OnShowEnd();
    onShowEndEvent.Invoke();
}

void UiBase::AnnounceHideStart() {
    OnHideStart();
    onHideStartEvent.Invoke();
}

void UiBase::AnnounceHideEnd(const Callback<>& callback) {
    callback.Invoke();
    OnHideEnd();
    onHideEndEvent.Invoke();
}

} // namespace topsix
