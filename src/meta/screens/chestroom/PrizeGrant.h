#pragma once

#include "engine/core/Math.h"
#include "meta/screens/chestroom/PrizeData.h"

namespace topsix {

class Tracked;

/// What a chest's prize does once the chest is open. Each grant saves what it gives before it shows anything.
namespace Uis::MenuChestrooms {

/// The analytics of a chest that opens on this prize.
void ReportOpened(const PrizeData& prize);
/// Pays and shows: coins fly from `from` into the band and count up; a skin is worn at once; a piece is placed on the
/// puzzle popup, in a flow that `owner` keeps.
void GrantShown(const PrizeData& prize, Vec3 from, const Tracked* owner);
/// Pays without showing, for a room that is left before the reveal: a piece is counted here.
void GrantQuietly(const PrizeData& prize);

} // namespace Uis::MenuChestrooms
} // namespace topsix
