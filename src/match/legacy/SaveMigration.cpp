#include "match/legacy/SaveMigration.h"

#include "framework/core/saves/SaveUtility.h"
#include "framework/core/utils/LogHelper.h"
#include "match/legacy/PlayerData.h"
#include "match/saves/PlayerSave.h"
#include "platform/Log.h"

namespace topsix::SaveMigration {
namespace {

constexpr const char* group = "SaveUpdate";

} // namespace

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
    try {
        playerSave.UpgradeFromOldSave(playerData);
        for (const Upgrade& upgrade : others)
            upgrade(playerData);
    } catch (const std::exception& error) {
        Log::Error("The legacy profile was not taken over, and will be at the next start: {}", error.what());
        return;
    }
    SaveUtility::FinishWrites();
    playerSave.SetSaveVersion2();
    playerSave.Save();
    LogHelper::Log(group, "End update");
}

} // namespace topsix::SaveMigration
