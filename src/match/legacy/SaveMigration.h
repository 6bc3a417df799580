#pragma once

#include <functional>
#include <span>
#include <vector>

namespace topsix {

class PlayerData;
class PlayerSave;
class QuestionSave;

/// Takes the legacy profile over into the current records, in the one start in which the player record is not yet
/// of the second version.
///
/// That version is what the player record holds last: it is saved only once every other record that took a part of
/// the profile is on the disk. A migration that is cut short therefore runs again at the next start, from the same
/// legacy file, and comes to the same records.
namespace SaveMigration {

/// A record that takes its part of the profile, and saves itself.
using Upgrade = std::function<void(const PlayerData& playerData)>;

/// The questions of the current bank, the skins, the sceneries and the puzzles, in that order. The question bank and
/// the three managers must be initialized.
std::vector<Upgrade> GameUpgrades(QuestionSave& questionSave);

/// Whether the profile holds any progress: a fresh one, still in its tutorial, holds none.
bool HasProgress(const PlayerData& playerData);

/// Loads the profile and hands it to the player record, then to each of `others` in order: the questions, skins,
/// sceneries, puzzles and punishments. Does nothing once the player record is of the second version. An upgrade that
/// throws is logged and passed over, and the migration still ends with the version set.
void Run(PlayerSave& playerSave, PlayerData& playerData, std::span<const Upgrade> others);

} // namespace SaveMigration
} // namespace topsix
