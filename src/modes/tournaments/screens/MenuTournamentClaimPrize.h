#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/core/tasks/TaskSequence.h"
#include "framework/ui/screens/Ui.h"
#include "match/screens/popups/RewardedOffer.h"
#include "modes/tournaments/TournamentData.h"

namespace topsix {

class Label;
class MeshRenderer;
class ParticleSystem;
namespace Contestants {
class Contestant;
}

/// What a won bracket pays: coins, and puzzle pieces while enough are left to pay them twice. The player takes them,
/// or doubles them for a video; either pays once, flies the coins into the band, unlocks each piece in the puzzle
/// popup and then calls back once. A video that is not earned pays nothing and leaves the buttons as they were.
class MenuTournamentClaimPrize : public Ui<MenuTournamentClaimPrize> {
public:
    Callback<> onFinishCallback;

    void SetOnFinishCallback(Callback<> callback) { onFinishCallback = std::move(callback); }
    /// Works out and shows the prize, and tints the cup.
    void SetTournamentData(const TournamentData& data);
    /// Pieces and coins that a take pays; a doubling pays twice both.
    int NumberOfPiece() const { return numberOfPiece; }
    int Money() const { return money; }

    void ButtonYes();
    /// While the video is out, the take waits for its answer.
    void ButtonNo() {
        if (!offer.Asking())
            PlayClaimPrize(1);
    }
    /// Pays the prize so many times over; only the first call of a showing pays.
    void PlayClaimPrize(int multiplier);

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnShowEnd() override;

private:
    void GrantPiece(Callback<> done);

    TournamentData tournamentData;
    int numberOfPiece = 0;
    int money = 0;
    Handle<SceneObject> prizePuzzle;
    Handle<Label> prizePuzzleText;
    Handle<SceneObject> prizeMoney;
    Handle<Label> prizeMoneyText;
    Handle<Contestants::Contestant> contestantPlayer;
    Handle<MeshRenderer> cupRenderer;
    Handle<ParticleSystem> confettiParticleSystem;
    Handle<CanvasGroup> buttonsCanvasGroup;
    RewardedOffer offer;
    /// From the take, or an earned video, until the screen shows again.
    bool claiming = false;
    TaskSequence sequence;

    REFLECT(MenuTournamentClaimPrize, Ui,
            FIELDS(prizePuzzle, prizePuzzleText, prizeMoney, prizeMoneyText, contestantPlayer, cupRenderer,
                   confettiParticleSystem, buttonsCanvasGroup),
            METHODS(ButtonYes, ButtonNo))
};

} // namespace topsix
