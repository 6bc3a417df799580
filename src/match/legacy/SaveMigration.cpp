/*
 * Carries the legacy profile over into the current records, once for each player record. `Run`
 * loads the profile, decides whether it holds any progress, and hands it first to the player
 * record and then to the upgrades it was given. The mark of the second version is set on both
 * paths, and it is what keeps later runs from loading the profile again.
 */
#include "match/legacy/SaveMigration.h"

#include "framework/core/saves/SaveUtility.h"
#include "framework/core/utils/LogHelper.h"
#include "match/legacy/PlayerData.h"
#include "match/questions/QuestionSave.h"
#include "match/questions/QuestionsLoader.h"
#include "match/saves/PlayerSave.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/collections/skins/SkinManager.h"
#include "platform/Log.h"

namespace topsix::SaveMigration {
namespace {

constexpr const char* group = "SaveUpdate";

/// A record that cannot take its part is left as it is, and the migration goes on. Were it tried again at the next
/// start, that start would take back, from the legacy profile, what the player has won and spent in this one.
void TakePart(const std::function<void()>& upgrade) {
    try {
        upgrade();
    } catch (const std::exception& error) {
        Log::Error("A record did not take its part of the legacy profile: {}", error.what());
    }
}

} // namespace

// The first upgrade keeps a reference to `questionSave`, which must outlive the returned list. The
// managers and the question data are looked up only when an upgrade runs, so they must be ready by
// then, not when the list is built.
std::vector<Upgrade> GameUpgrades(QuestionSave& questionSave) {
    return {
        [&questionSave](const PlayerData& playerData) {
            questionSave.UpgradeFromOldSave(*QuestionsLoader::Instance()->GetQuestionData(), playerData);
        },
        [](const PlayerData& playerData) {
            SkinManager::Instance()->UpgradeFromOldSave(playerData.ownedSkins, playerData.shownSkins,
                                                        playerData.equippedSkin);
        },
        [](const PlayerData& playerData) {
            SceneryManager::Instance()->UpgradeFromOldSave(playerData.ownedScenery, playerData.equippedScenery);
        },
        [](const PlayerData& playerData) { PuzzleManager::Instance()->UpgradeFromOldSave(playerData.ownedPieces); },
    };
}

// One sign is enough. A profile left at its defaults has none, since `isTuto` starts as true; but
// a file that lacks `isTuto` loads it as false, and so counts as progress.
bool HasProgress(const PlayerData& playerData) {
    return playerData.questionNum > 0 || !playerData.isTuto || playerData.questionCounter > 0 || playerData.isGdprSet;
}

void Run(PlayerSave& playerSave, PlayerData& playerData, std::span<const Upgrade> others) {
    if (playerSave.SaveVersion2())
        return;
    LogHelper::Log(group, "Check if need update");
    playerData.Load();
    if (!HasProgress(playerData)) {
        playerSave.SetSaveVersion2();
        playerSave.Save();
        LogHelper::Log(group, "NOT updated");
        return;
    }
    LogHelper::Log(group, "Start update");
    TakePart([&] { playerSave.UpgradeFromOldSave(playerData); });
    for (const Upgrade& upgrade : others)
        TakePart([&] { upgrade(playerData); });
    SaveUtility::FinishWrites();
    // Marked last: a run cut short before this point leaves the mark unset here, whereas a mark
    // set first would make the next run return at once with upgrades still to do.
    playerSave.SetSaveVersion2();
    playerSave.Save();
    LogHelper::Log(group, "End update");
}

} // namespace topsix::SaveMigration
