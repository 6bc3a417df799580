/*
 * Pays out a tournament prize and animates it. SetTournamentData works out the amounts and has to
 * run before a button is pressed; both buttons end in PlayClaimPrize, one of them by way of the
 * rewarded offer. The coins are saved at once, then a single task sequence runs the currency band,
 * one GrantPiece per piece and the finish callback. `claiming` blocks a second payment until
 * OnShowStart clears it.
 */
#include "modes/tournaments/screens/MenuTournamentClaimPrize.h"

#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/ui/UiTweens.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/popups/PopupAvatar.h"
#include "match/screens/popups/PuzzlePieceGrant.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "modes/tournaments/TournamentPrize.h"
#include "modes/tournaments/screens/PrizeRows.h"
#include "services/analytics/VorlaEvent.h"
#include "services/publisher_sdk/LMAnalytics.h"

namespace topsix {

namespace {

constexpr const char* placement = "TournamentPrizeX2";
// `countUpAfter` is measured from the start of the coins' flight, so at 0.75 against 1 the number
// starts to rise shortly before the flight is over.
constexpr float buttonsFade = 0.5f, flight = 1, countUpAfter = 0.75f, countUp = 0.5f, bandHold = 1;
constexpr float popupAround = 0.25f, finishAfter = 1;

void SetButtons(const Handle<CanvasGroup>& buttons, bool live) {
    buttons->interactable = live;
    buttons->blocksPointers = live;
}

} // namespace

void MenuTournamentClaimPrize::Check(const Checker& check) const {
    check.Required(prizePuzzle);
    check.Required(prizePuzzleText);
    check.Required(prizeMoney);
    check.Required(prizeMoneyText);
    check.Required(buttonsCanvasGroup);
}

void MenuTournamentClaimPrize::OnShowStart() {
    Ui::OnShowStart();
    claiming = false;
    PopupAvatar::DressAsPlayer(contestantPlayer);
    // An earlier claim may have left its fade to 0 running, which would pull the alpha down again
    // after the reset.
    Tween::KillAllOf(buttonsCanvasGroup.Get());
    buttonsCanvasGroup->alpha = 1;
    SetButtons(buttonsCanvasGroup, true);
}

void MenuTournamentClaimPrize::OnShowEnd() {
    Ui::OnShowEnd();
    if (confettiParticleSystem)
        confettiParticleSystem->Play();
    VibrationManager::Instance()->HapticSuccess();
    PopupAvatar::React(contestantPlayer, "Happy");
}

void MenuTournamentClaimPrize::SetTournamentData(const TournamentData& data) {
    tournamentData = data;
    const TournamentPrize prize = TournamentPrize::Of(data);
    numberOfPiece = prize.pieces;
    money = prize.money;
    PrizeRows{prizePuzzle, prizeMoney, prizePuzzleText, prizeMoneyText}.Show(prize);
    if (cupRenderer)
        cupRenderer->SetColor(data.cupColor);
}

void MenuTournamentClaimPrize::ButtonYes() {
    // PlayClaimPrize refuses a second payment by itself; this test keeps a video from being
    // offered once the prize is taken.
    if (claiming)
        return;
    offer.Ask(this, placement, [this] {
        VorlaEvent(placement).Send();
        PlayClaimPrize(2);
    });
}

void MenuTournamentClaimPrize::PlayClaimPrize(int multiplier) {
    // A second tap pays nothing more.
    if (std::exchange(claiming, true))
        return;
    LMAnalytics::NewDesignEvent("TournamentCurrency");
    SetButtons(buttonsCanvasGroup, false);
    TweenAlpha(buttonsCanvasGroup, 0, buttonsFade).SetUnscaled();

    // With 100 coins and 2 pieces, a multiplier of 2 gives 200 coins and 4 pieces, hence four
    // grant steps below.
    const int coins = money * multiplier, pieces = numberOfPiece * multiplier;
    // The coins are the player's before anything moves, so that leaving the game meanwhile loses none.
    PlayerSave& player = Game::Player();
    // Read before the payment, because the band opens on the old balance and then counts up to the
    // new one.
    const int before = player.Currency();
    player.IncrementCurrency(coins);
    player.Save();

    const Handle<MenuCurrency> band = MenuCurrency::Instance();
    sequence.Destroy();
    sequence = TaskSequence(this);
    // Without a band the coins are paid all the same, and the sequence starts with the pieces.
    if (band)
        sequence
            .AddTaskCondition([band, before](TaskCondition& step) {
                band->Show(MenuCurrency::DisplayModes::Money, true, step.Condition(), false, {}, true);
                band->UpdateMoney(0, before);
            })
            .AddTask([this, band] { band->PlayCollectMoney(prizeMoney->Position(), flight); })
            .AddWait(countUpAfter)
            .AddTask([band] { band->UpdateMoney(countUp); })
            .AddWait(bandHold)
            .AddTaskCondition([band](TaskCondition& step) { band->Hide(step.Condition()); });
    for (int i = 0; i < pieces; ++i)
        sequence.AddTaskCondition([this](TaskCondition& step) { GrantPiece(step.Condition()); });
    sequence.AddWait(finishAfter).AddTask([this] { onFinishCallback.InvokeOnce(); }).Start();
}

// Looks up the current puzzle anew for each piece, since the grant before may have completed one.
// The sequence waits for `done`, so it is either invoked here or handed on to the popup.
void MenuTournamentClaimPrize::GrantPiece(Callback<> done) {
    const Handle<PuzzleManager> puzzles = PuzzleManager::Existing();
    const Ref<PuzzleElement> puzzle = puzzles ? puzzles->CurrentPuzzleElement() : nullptr;
    // Earlier pieces may have finished every puzzle.
    if (!puzzle)
        return done.Invoke();
    LMAnalytics::NewDesignEvent("TournamentPiece");
    PuzzlePieceGrant::Report(puzzle, "TournamentPrize");
    PuzzlePieceGrant::Play(puzzle, this, popupAround, popupAround, std::move(done));
}

} // namespace topsix
