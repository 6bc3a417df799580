#pragma once

#include "engine/core/Callback.h"

namespace topsix::Uis::MenuChestrooms {

/// The room as a won match opens it: the band of coins, without its slide unless it is shown already, the black
/// layer, then the room. Once the player continues, the band and the room go, and `done` comes once they have.
/// Resetting the saved keys and counting the visit are left to the caller; so is the black layer.
void VisitChestroom(const Tracked* owner, Callback<> done);

} // namespace topsix::Uis::MenuChestrooms
