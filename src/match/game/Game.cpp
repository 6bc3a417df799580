#include "match/game/Game.h"

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationSave.h"
#include "match/game/DeviceLocale.h"
#include "match/saves/InGameSave.h"
#include "match/saves/PlayerSave.h"

namespace topsix {

void Game::LoadRecords() {
    // The language comes first, since a new player's guest name is written in it.
    localizationSave = LocalizationSave::CreateAndLoad(LocalizationSave::recordName);
    DetectLanguage();
    playerSave = PlayerSave::CreateAndLoad(PlayerSave::recordName);
    inGameSave = InGameSave::CreateAndLoad(InGameSave::recordName);
}

void Game::DetectLanguage() {
    auto [language, region] = DeviceLocale();
    if (language.empty())
        language = "en";
    if (region.empty())
        region = "us";
    if (localizationSave->Overrided()) {
        language = localizationSave->OverridedLanguage();
        region = localizationSave->OverridedRegion();
    }
    Localization::Instance()->SetLocal(language, region);
}

} // namespace topsix
