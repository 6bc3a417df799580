#pragma once

#include "engine/render/scene/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/Canvas.h"
#include "services/vendors/ingame_ads/InGameAdPlacement.h"

namespace topsix {

/// The board beside the tiers of every studio set, which the set shows with its match props. Advertisements are
/// removed from the first start, so its advertisement face stays off and its own face is shown, with the fallback
/// face of the current tournament's kind while no in-game advertisement is displayed.
class InGameAdsBillboard : public Component {
public:
    void Show();
    void Hide();
    /// Bound to the board's click area: opens what the first SDK shows, when it shows something.
    void OnClick();
    bool AdDisplayed() const { return adDisplayed; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void OnAdDisplayed(int);
    void OnAdCompleted();

    Handle<SceneObject> visual;
    /// The first SDK's placement, its mesh and the canvas over it that catches taps; the second SDK's mesh.
    Handle<InGameAdPlacement> anzuAnimatedTexture;
    Handle<MeshRenderer> anzuMeshRenderer;
    Handle<Canvas> anzuCanvasClick;
    Handle<MeshRenderer> advertyMeshRenderer;
    Handle<SceneObject> fallbackDefault, fallbackTournament;
    Handle<SceneObject> adFace, noAdsFace;
    bool adDisplayed = false;

    REFLECT(InGameAdsBillboard, Component,
            FIELDS(visual, anzuAnimatedTexture, anzuMeshRenderer, anzuCanvasClick, advertyMeshRenderer, fallbackDefault,
                   fallbackTournament, adFace, noAdsFace),
            METHODS(OnClick))
};

} // namespace topsix
