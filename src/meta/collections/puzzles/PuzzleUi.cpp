/*
 * Shows a puzzle's won pieces and plays the arrival of a new one. Initialize sets the pieces by
 * count and collects the canvas groups above; OnFrame then derives the puzzle's own alpha from
 * those groups each frame.
 */
#include "meta/collections/puzzles/PuzzleUi.h"

#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "meta/collections/puzzles/PuzzleElement.h"

#include <algorithm>

namespace topsix {
namespace {

constexpr float growFrom = 0.5f;
constexpr float growSeconds = 0.5f;
// Longer than the growth, so the whole piece stands for 1.5 seconds before the callback.
constexpr float callbackSeconds = 2;

} // namespace

void PuzzleUi::Check(const Checker& check) const {
    check.Required(puzzleCanvasGroup);
    check.That(std::ranges::count(pieces, nullptr) == 0, pieces, "no empty entry");
}

void PuzzleUi::Initialize(const Ref<PuzzleElement>& puzzle) {
    puzzleElement = puzzle;
    // The groups are gathered only here, so a puzzle moved under another parent needs Initialize
    // again. The walk goes upwards and inserts at the front, which puts the outermost first, as
    // OnFrame needs.
    parentCanvasGroups.clear();
    for (SceneObject* above = GetObject()->Parent(); above; above = above->Parent())
        if (CanvasGroup* group = above->GetComponent<CanvasGroup>())
            parentCanvasGroups.insert(parentCanvasGroups.begin(), group);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        pieces[i]->SetActive(static_cast<int>(i) < puzzle->NumberOfPieceUnlocked());
}

void PuzzleUi::UnlockPiece(int index, const Callback<>& callback) {
    if (index < 0 || index >= static_cast<int>(pieces.size())) {
        callback.Invoke();
        return;
    }
    CompletedFeedback();
    VibrationManager::Instance()->HapticSuccess();
    SceneObject* piece = pieces[static_cast<std::size_t>(index)].Get();
    piece->SetActive(true);
    TweenScale(piece, 1, growSeconds).From(growFrom);
    // The callback is captured by copy, since the caller's reference may be gone when the delay
    // ends.
    callbackDelay = Tween::DelayedCall(this, callbackSeconds, [callback] { callback.Invoke(); });
}

void PuzzleUi::CompletedFeedback() {
    if (starParticlesBig)
        starParticlesBig->Play();
}

void PuzzleUi::SetOutlines(bool shown) {
    for (const Handle<SceneObject>& outline : outlinePieces)
        if (outline)
            outline->SetActive(shown);
}

void PuzzleUi::OnFrame() {
    float alpha = 1;
    for (const Handle<CanvasGroup>& group : parentCanvasGroups) {
        if (!group)
            continue;
        // A group that ignores its parents starts the product afresh, which is why the order
        // matters. Groups of 0.5 and 0.8 give 0.4, which becomes 0.16 below; if the second ignores
        // its parents, the result is 0.8, then 0.64.
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    }
    // Squared, so that the pieces are gone a little before the screen around them.
    puzzleCanvasGroup->alpha = alpha * alpha;
}

} // namespace topsix
