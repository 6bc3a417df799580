#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

class RoundCountdown;

/// The countdown before a round after the first. Each such round has a screen class of its own, so that each is its
/// own instance; they behave alike: the countdown plays when the screen shows and calls back once at GO, and the
/// match hides the screen.
template <class T>
class MenuRoundCountdown : public Ui<T> {
public:
    Callback<> onFinishCallback;

    void SetOnFinishCallback(Callback<> callback) { onFinishCallback = std::move(callback); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideEnd() override;

private:
    Handle<RoundCountdown> countdown;

    REFLECT(MenuRoundCountdown, Ui<T>, FIELDS(countdown))
};

} // namespace topsix
