#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/ui/screens/Ui.h"
#include "match/screens/popups/RewardedOffer.h"

namespace topsix {

class PuzzleElement;
class PuzzleUi;

/// A puzzle gaining a piece. Once the puzzle is whole it offers its scenery, free or for a video as the remote
/// setting "unlockScenery" says, and answers once: unlocked or not. It saves the puzzles after each piece and the
/// sceneries after an unlock; the caller hides it.
class MenuPuzzle : public Ui<MenuPuzzle> {
public:
    /// Set by `UnlockPiece` when the puzzle is whole, or by the caller right after `Show`.
    Callback<bool> onFinishCallback;

    void Initialize() override;
    /// Shows that puzzle as it stands, in place of the one before.
    void SetPuzzleElement(const Ref<PuzzleElement>& puzzle);
    /// Shows and counts the next piece. When that makes the puzzle whole and its scenery is still to be had, the
    /// offer grows in and `callback` waits for the player; else it comes with false once the piece is in place.
    void UnlockPiece(Callback<bool> callback = {});
    const Ref<PuzzleElement>& GetPuzzleElement() const { return puzzleElement; }
    const Handle<PuzzleUi>& GetPuzzleUi() const { return puzzleUi; }

    void ButtonYes();
    void ButtonYesFree() { Unlock(); }
    void ButtonNo();

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideStart() override;
    void OnHideEnd() override;

private:
    void PieceShown(const Callback<bool>& callback);
    void GrowOffer();
    void Unlock();
    void ForgetView();

    Handle<RectTransform> puzzleContainer;
    Handle<PuzzleUi> puzzleUi;
    Handle<LayoutElement> buttonLayoutElement;
    /// As authored; the offer grows to it.
    float defaultButtonLayoutElementHeight = 0;
    Handle<CanvasGroup> buttonCanvasGroup;
    Ref<PuzzleElement> puzzleElement;
    Handle<SceneObject> unlockSceneryRewarded, unlockSceneryFree;
    /// From the moment the offer grows in until the player's answer.
    bool offered = false;
    RewardedOffer offer;
    Tween grow;

    REFLECT(MenuPuzzle, Ui,
            FIELDS(puzzleContainer, buttonLayoutElement, buttonCanvasGroup, unlockSceneryRewarded, unlockSceneryFree),
            METHODS(ButtonYes, ButtonYesFree, ButtonNo))
};

} // namespace topsix
