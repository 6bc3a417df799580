#pragma once

#include "engine/assets/Asset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace topsix {

class ParticleSystem;
class PuzzleElement;

/// The pieces of one puzzle, in the shop, in the match's puzzle popup and on prize screens. It shows the pieces that
/// are won and hides the others. Its alpha follows the groups above it once more, so that it fades out before the
/// screen that holds it.
class PuzzleUi : public Component {
public:
    const Ref<PuzzleElement>& GetPuzzleElement() const { return puzzleElement; }

    /// Shows the puzzle as it stands. Call it again to show a new count.
    void Initialize(const Ref<PuzzleElement>& puzzle);
    /// Shows the piece of that index with stars and a buzz, and calls back two seconds later; at once, with nothing
    /// shown, for an index past the last piece. Give it the count before it grows.
    void UnlockPiece(int index, const Callback<>& callback);
    /// Stars for a scenery that has just been unlocked.
    void CompletedFeedback();
    void HideOutline() { SetOutlines(false); }
    void ShowOutline() { SetOutlines(true); }

    void Check(const Checker& check) const;

private:
    void OnFrame() override;
    void SetOutlines(bool shown);

    Handle<CanvasGroup> puzzleCanvasGroup;
    /// In piece order.
    std::vector<Handle<SceneObject>> pieces;
    std::vector<Handle<SceneObject>> outlinePieces;
    Handle<ParticleSystem> starParticlesSmall;
    Handle<ParticleSystem> starParticlesBig;

    /// From the outermost down.
    std::vector<Handle<CanvasGroup>> parentCanvasGroups;
    Ref<PuzzleElement> puzzleElement;
    Tween callbackDelay;

    REFLECT(PuzzleUi, Component, FIELDS(puzzleCanvasGroup, pieces, outlinePieces, starParticlesSmall, starParticlesBig))
};

} // namespace topsix
