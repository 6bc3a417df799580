/*
 * Shows a puzzle, places its next piece and, when that completes it, offers the scenery. A caller
 * sets the puzzle first, shows the popup, then calls `UnlockPiece`, whose animation leads to
 * `PieceShown` and from there either straight to the callback or to `GrowOffer`. From then on
 * `offered` guards the answer: `ButtonNo` and `Unlock` both lower it, and the first of them
 * decides.
 */
#include "match/screens/popups/MenuPuzzle.h"

#include "engine/assets/Checker.h"
#include "meta/collections/puzzles/PuzzleLibrary.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/puzzles/PuzzleUi.h"
#include "meta/collections/sceneries/SceneryLibraryElement.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "services/remote_config/VorlaRemoteConfig.h"

namespace topsix {

namespace {

constexpr float offerGrowSeconds = 0.5f;

} // namespace

void MenuPuzzle::Check(const Checker& check) const {
    check.Required(puzzleContainer);
    check.Required(buttonLayoutElement);
    check.Required(buttonCanvasGroup);
    check.Required(unlockSceneryRewarded);
    check.Required(unlockSceneryFree);
}

void MenuPuzzle::Initialize() {
    Ui::Initialize();
    // Read once, before `GrowOffer` first sets the height to 0; read later, it could take a height
    // from the middle of the growth as the authored one.
    defaultButtonLayoutElementHeight = buttonLayoutElement->PreferredSize().y;
}

void MenuPuzzle::OnShowStart() {
    Ui::OnShowStart();
    grow.Kill();
    offered = false;
    buttonCanvasGroup->GetObject()->SetActive(false);
    const Handle<VorlaRemoteConfig> remote = VorlaRemoteConfig::Instance();
    // Any other value leaves the buttons as they are authored.
    const int unlockScenery = remote ? remote->RemoteConfigs().UnlockScenery().Value() : 0;
    if (unlockScenery == 0 || unlockScenery == 1) {
        unlockSceneryFree->SetActive(unlockScenery == 1);
        unlockSceneryRewarded->SetActive(unlockScenery == 0);
    }
}

void MenuPuzzle::OnHideStart() {
    Ui::OnHideStart();
    if (puzzleUi)
        puzzleUi->HideOutline();
}

void MenuPuzzle::OnHideEnd() {
    Ui::OnHideEnd();
    // A video that ends after the popup is gone then finds no open offer in `Unlock`.
    offered = false;
    ForgetView();
}

void MenuPuzzle::ForgetView() {
    if (puzzleUi)
        puzzleUi->GetObject()->Destroy();
    puzzleUi = nullptr;
}

// An empty puzzle, or one without a view, still removes the old view and replaces `puzzleElement`;
// `UnlockPiece` copes with either.
void MenuPuzzle::SetPuzzleElement(const Ref<PuzzleElement>& puzzle) {
    ForgetView();
    puzzleElement = puzzle;
    if (!puzzle || !puzzle->GetPuzzleUi())
        return;
    puzzleUi = puzzle->GetPuzzleUi().Instantiate(puzzleContainer->GetObject());
    puzzleUi->Initialize(puzzle);
}

void MenuPuzzle::UnlockPiece(Callback<bool> callback) {
    // Without a puzzle there is no piece to give.
    if (!puzzleElement) {
        callback.Invoke(false);
        return;
    }
    const Handle<PuzzleManager> puzzles = PuzzleManager::Existing();
    // The piece is kept before its animation starts, so it counts even if the popup goes away
    // halfway. Without a manager nothing is kept, and the unlocked count only tells the view which
    // piece to show.
    const int piece = puzzles ? puzzles->KeepPiece(*puzzleElement) : puzzleElement->NumberOfPieceUnlocked();
    const Callback<> shown{this, [this, callback] { PieceShown(callback); }};
    // Without a view there is no animation to wait for, and the flow goes on at once.
    if (puzzleUi)
        puzzleUi->UnlockPiece(piece, shown);
    else
        shown.Invoke();
}

void MenuPuzzle::PieceShown(const Callback<bool>& callback) {
    // A scenery that is owned already, as one taken over from an old profile may be, is not offered again.
    const Ref<SceneryLibraryElement> scenery = puzzleElement->GetSceneryLibraryElement();
    if (!puzzleElement->IsCompleted() || !scenery || scenery->IsOwned()) {
        callback.Invoke(false);
        return;
    }
    // An empty callback must not wipe out one that the caller set on `onFinishCallback` itself.
    if (callback)
        onFinishCallback = callback;
    GrowOffer();
}

void MenuPuzzle::GrowOffer() {
    offered = true;
    buttonCanvasGroup->GetObject()->SetActive(true);
    buttonCanvasGroup->alpha = 0;
    // The height starts at 0, so that the layout opens up for the buttons instead of jumping.
    buttonLayoutElement->SetPreferredHeight(0);
    grow.Kill();
    grow = Tween::Custom(this, offerGrowSeconds, [this](float t) {
        buttonCanvasGroup->alpha = t;
        // With an authored height of 200, a `t` of 0.5 gives 100, at half opacity.
        buttonLayoutElement->SetPreferredHeight(t * defaultButtonLayoutElementHeight);
    });
}

void MenuPuzzle::ButtonYes() {
    if (offered)
        offer.Ask(this, "UnlockScenery", [this] { Unlock(); });
}

void MenuPuzzle::ButtonNo() {
    offered = false;
    onFinishCallback.InvokeOnce(false);
}

void MenuPuzzle::Unlock() {
    // A second tap, or a video that ends after the player said no, unlocks nothing.
    if (!std::exchange(offered, false))
        return;
    // The scenery needs no null test here, because `PieceShown` opens an offer only when there is
    // one. This holds as long as the puzzle is not replaced while the offer stands.
    if (const Handle<SceneryManager> sceneries = SceneryManager::Existing())
        sceneries->UnlockScenery(*puzzleElement->GetSceneryLibraryElement());
    if (puzzleUi)
        puzzleUi->CompletedFeedback();
    onFinishCallback.InvokeOnce(true);
}

} // namespace topsix
