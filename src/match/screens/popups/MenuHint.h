#pragma once

#include "framework/ui/screens/Ui.h"
#include "match/screens/popups/RewardedOffer.h"

namespace topsix::Contestants {
class Contestant;
}

namespace topsix {

/// The offer of a hint before the first round: for a video, or free while the player is learning it. The hint is
/// given to the current match before the callback, which runs once.
class MenuHint : public Ui<MenuHint> {
public:
    Callback<> onFinishCallback;

    void SetFreeHint();
    void SetOnFinishCallback(Callback<> callback) { onFinishCallback = std::move(callback); }

    void ButtonYes();
    void ButtonYesFree();
    void ButtonNo() { onFinishCallback.InvokeOnce(); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnShowEnd() override;

private:
    /// Gives the hint and answers, unless the offer was answered already.
    void Give(bool free);

    /// The player's avatar, which thinks of a hint.
    Handle<Contestants::Contestant> contestantPlayer;
    Handle<SceneObject> layoutButtonsRewarded, layoutButtonsFree;
    RewardedOffer offer;

    REFLECT(MenuHint, Ui, FIELDS(contestantPlayer, layoutButtonsRewarded, layoutButtonsFree),
            METHODS(ButtonYes, ButtonYesFree, ButtonNo))
};

} // namespace topsix
