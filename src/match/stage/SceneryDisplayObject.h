#pragma once

#include "match/stage/Scenery.h"

namespace topsix {

/// A decoration of a set that is there only in some stage states. It keeps listening while it is hidden, so it comes
/// back when one of its states is published; one that is hidden before its first frame never listens.
class SceneryDisplayObject : public Component {
public:
    Scenery::SceneryStates displayDuringSceneryStates = Scenery::SceneryStates::All;

    void OnSceneryStateChanged(Scenery::SceneryStates state);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

    REFLECT(SceneryDisplayObject, Component, FIELDS(displayDuringSceneryStates))
};

} // namespace topsix
