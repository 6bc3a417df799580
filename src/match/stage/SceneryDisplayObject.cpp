/*
 * Switches its object on and off by the stage state. The bus reports changes alone, so the first
 * frame also applies the present state.
 */
#include "match/stage/SceneryDisplayObject.h"

namespace topsix {

void SceneryDisplayObject::OnSceneryStateChanged(Scenery::SceneryStates state) {
    // A mask of 4 | 8 = 12 hides the object in Match, as 12 & 16 is 0.
    GetObject()->SetActive(Scenery::Contains(displayDuringSceneryStates, state));
}

void SceneryDisplayObject::OnFirstFrame() {
    EventBus::Get<Scenery::OnSceneryStateChanged>().AddListener({this, &SceneryDisplayObject::OnSceneryStateChanged});
    const Handle<Scenery> scenery = Scenery::Instance();
    OnSceneryStateChanged(scenery ? scenery->SceneryState() : Scenery::SceneryStates::Awake);
}

void SceneryDisplayObject::OnDestroy() {
    EventBus::Get<Scenery::OnSceneryStateChanged>().RemoveListener(
        {this, &SceneryDisplayObject::OnSceneryStateChanged});
}

} // namespace topsix
