#pragma once

#include <string>

namespace topsix {

/// The analytics of skins, written the same wherever a skin is offered or comes to the player. A skin goes by its old
/// id, as the reports have always named it.
namespace SkinEvents {

/// A skin put before the player; `where` names the offer.
void Shown(int skinId, const std::string& where);
/// A skin bought or given: for `cost` coins, none when it was free, and `how` it came.
void Bought(int skinId, int cost, const std::string& how);

} // namespace SkinEvents
} // namespace topsix
