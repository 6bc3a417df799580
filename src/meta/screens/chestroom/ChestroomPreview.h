#pragma once

#include "engine/scene/Component.h"

namespace topsix {

/// The chest room's test scene, where no match runs: loads the player's records and the collections of the scene,
/// then opens the room as a won match does, with three keys. After each visit it resets the keys, counts the visit
/// and opens the room again.
class ChestroomPreview : public Component {
private:
    void OnFirstFrame() override;
    void Visit();

    /// The visits counted before the first one, which pick its best prize.
    int chestCounter = 0;

    REFLECT(ChestroomPreview, Component, FIELDS(chestCounter))
};

} // namespace topsix
