#pragma once

#include "engine/scene/Component.h"

namespace topsix {

/// The board beside the tiers of every studio set, which the set shows with its match props. Advertisements are
/// removed from the first start, so its advertisement face stays off and its own face is shown, with the fallback
/// face of the current tournament's kind while no in-game advertisement is displayed.
class InGameAdsBillboard : public Component {
public:
    void Show();
    void Hide();
    bool AdDisplayed() const { return adDisplayed; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void OnAdDisplayed(int);
    void OnAdCompleted();

    Handle<SceneObject> visual;
    Handle<SceneObject> adFace, noAdsFace;
    Handle<SceneObject> fallbackDefault, fallbackTournament;
    bool adDisplayed = false;

    REFLECT(InGameAdsBillboard, Component, FIELDS(visual, adFace, noAdsFace, fallbackDefault, fallbackTournament))
};

} // namespace topsix
