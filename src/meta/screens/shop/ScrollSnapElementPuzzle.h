#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Checker.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/widgets/carousel/ScrollSnapElement.h"

namespace topsix {

class PuzzleUi;
class SceneryLibraryElement;

/// A page of the shop's studios: one scenery, with the view of its puzzle as it stands.
class ScrollSnapElementPuzzle : public ScrollSnapElement {
public:
    void SetScenery(const Ref<SceneryLibraryElement>& scenery);
    void UpdatePuzzleDisplay();
    const Ref<SceneryLibraryElement>& SceneryElement() const { return sceneryElement; }
    const Handle<topsix::PuzzleUi>& PuzzleUi() const { return puzzleUi; }

    void OnSelect() override;

    void Check(const Checker& check) const { check.Required(puzzleContainer); }

protected:
    void OnUnclone() override;

private:
    Ref<SceneryLibraryElement> sceneryElement;
    Handle<topsix::PuzzleUi> puzzleUi;
    Handle<RectTransform> puzzleContainer;

    REFLECT(ScrollSnapElementPuzzle, ScrollSnapElement, FIELDS(puzzleContainer))
};

} // namespace topsix
