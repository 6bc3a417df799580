#pragma once

#include "engine/text/Label.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"
#include "match/screens/popups/RewardedOffer.h"

namespace topsix::Contestants {
class Contestant;
}

namespace topsix {

/// The second chance after a lost tournament match, for a video. A refused video brings the buttons back; the answer
/// comes once: revived or not.
class MenuRevive : public Ui<MenuRevive> {
public:
    Callback<bool> onFinishCallback;

    void SetOnFinishCallback(Callback<bool> callback) { onFinishCallback = std::move(callback); }
    /// The player's final place in the tournament.
    void SetPosition(int position) { positionText->SetText(std::to_string(position)); }

    void ButtonYes();
    /// After an earned video it is too late to refuse.
    void ButtonNo() {
        if (!revived)
            onFinishCallback.InvokeOnce(false);
    }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnShowEnd() override;

private:
    void SetButtons(bool live);

    /// The player's avatar: sad at the defeat, happy when revived.
    Handle<Contestants::Contestant> contestantPlayer;
    Handle<CanvasGroup> buttonsCanvasGroup;
    Handle<Label> positionText;
    Handle<CanvasGroup> youLoseCanvasGroup;
    RewardedOffer offer;
    /// From an earned video to the answer, so that nothing is asked again meanwhile.
    bool revived = false;

    REFLECT(MenuRevive, Ui, FIELDS(contestantPlayer, buttonsCanvasGroup, positionText, youLoseCanvasGroup),
            METHODS(ButtonYes, ButtonNo))
};

} // namespace topsix
