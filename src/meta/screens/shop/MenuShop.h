#pragma once

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "framework/core/tasks/TaskSequence.h"
#include "framework/ui/screens/Ui.h"
#include "framework/ui/widgets/NotifCircle.h"
#include "framework/ui/widgets/PieceRewardUi.h"
#include "framework/ui/widgets/TabSystem.h"
#include "framework/ui/widgets/carousel/ScrollSnap.h"
#include "match/screens/popups/RewardedOffer.h"
#include "services/ads/RewardedAvailableButton.h"

namespace topsix {

class ParticleSystem;
class PuzzleElement;
class ScrollSnapElementPuzzle;
class Skin;
namespace Contestants {
class Contestant;
}

/// The shop, with two tabs of pages. Skins: wear one that is owned, win one by a video, buy a random one for coins,
/// whose price then rises, or get coins for a video. Studios: one page per scenery with its puzzle, to wear one that
/// is owned, get a piece for a video, or unlock one whose puzzle is whole.
///
/// It is built once at the start, and then shown by the home, which hides it again after `onBackCallback`. Every
/// grant holds input until it is done, so that a second tap grants, pays or moves nothing twice.
class MenuShop : public Ui<MenuShop> {
public:
    /// Invoked once by the back button, then cleared.
    Callback<> onBackCallback;

    void SetOnBackCallback(Callback<> callback) { onBackCallback = std::move(callback); }
    /// Builds both tabs and shows the screen for a moment, so that its carousels lay out their pages.
    void GenerateShop(Callback<> callback = {});
    void RegenerateSkinTab();
    void GenerateSkinTab();
    void GeneratePuzzleTab();

    void UpdateSkinPrize();
    void UpdateSkinDisplay();
    void UpdatePuzzleDisplay();
    void UpdatePuzzleCompleted();
    void UpdatePuzzleElementDisplayed(const Ref<PuzzleElement>& puzzle);
    void UnlockSkinFeedbacks();

    /// The skins of each page, in order, from a library's skins in their order.
    static std::vector<std::vector<Ref<Skin>>> SkinPages(const std::vector<Ref<Skin>>& skins);

    void ButtonBack() { onBackCallback.InvokeOnce(); }
    void ButtonSkinFreeMoney();
    void ButtonSkinBuyRandom();
    void ButtonPuzzleSelect();
    void ButtonPuzzleFree();
    void ButtonPuzzleUnlock();

    const Handle<ScrollSnap>& SkinScrollSnap() const { return skinScrollSnap; }
    const Handle<ScrollSnap>& PuzzleScrollSnap() const { return puzzleScrollSnap; }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnHideStart() override;

private:
    ScrollSnapElementPuzzle* CurrentPuzzlePage() const;
    /// Shows the one button of the four that fits.
    void ShowPuzzleButton(const Handle<SceneObject>& shown);
    void PieceGranted(ScrollSnapElementPuzzle& page);
    void DressPreview();
    void MoveToStartingPages();
    std::string Format(int value) const;

    Handle<Contestants::Contestant> playerContestant;
    Handle<NotifCircle> skinNotifCircle;
    Handle<ScrollSnap> skinScrollSnap;
    Handle<SceneObject> skinNextPrize;
    Handle<Label> skinNextPrizeText;
    Handle<SceneObject> skinButtonFreeMoney;
    Handle<RewardedAvailableButton> skinButtonFreeMoneyRewardedAvailableButton;
    Handle<SceneObject> skinButtonRandom;
    Handle<Label> skinButtonRandomText;
    Handle<NotifCircle> puzzleNotifCircle;
    Handle<ScrollSnap> puzzleScrollSnap;
    Handle<SceneObject> puzzleTitle;
    Handle<PieceRewardUi> puzzlePieceRewardUi;
    Handle<Label> puzzlePieceCountText;
    Handle<SceneObject> puzzleButtonSelect, puzzleButtonSelected, puzzleButtonFree, puzzleButtonUnlock;
    Handle<RewardedAvailableButton> puzzleButtonFreeRewardedAvailableButton, puzzleButtonUnlockRewardedAvailableButton;
    Handle<ParticleSystem> unlockParticleSystem;
    Handle<TabSystem> tabSystem;

    RewardedOffer freeMoneyOffer, freePieceOffer, unlockOffer;
    /// From a purchase or grant until its input is free again.
    bool granting = false;
    TaskSequence sequence;
    Tween delay;

    REFLECT(MenuShop, Ui,
            FIELDS(playerContestant, skinNotifCircle, skinScrollSnap, skinNextPrize, skinNextPrizeText,
                   skinButtonFreeMoney, skinButtonFreeMoneyRewardedAvailableButton, skinButtonRandom,
                   skinButtonRandomText, puzzleNotifCircle, puzzleScrollSnap, puzzleTitle, puzzlePieceRewardUi,
                   puzzlePieceCountText, puzzleButtonSelect, puzzleButtonSelected, puzzleButtonFree, puzzleButtonUnlock,
                   puzzleButtonFreeRewardedAvailableButton, puzzleButtonUnlockRewardedAvailableButton,
                   unlockParticleSystem, tabSystem, onBackCallback),
            METHODS(ButtonBack, ButtonSkinFreeMoney, ButtonSkinBuyRandom, ButtonPuzzleSelect, ButtonPuzzleFree,
                    ButtonPuzzleUnlock))
};

} // namespace topsix
