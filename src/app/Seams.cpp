#include "app/Seams.h"

#include "framework/localization/LocalizationSeams.h"
#include "framework/localization/elements/ElementKinds.h"
#include "framework/ui/haptics/VibrationSwitch.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "services/publisher_sdk/LMAnalytics.h"

namespace topsix {

void FillSeams() {
    PerRun<VibrationSwitch>().isOn = [] {
        const Handle<Game> game = Game::Existing();
        return !game || !game->playerSave || game->playerSave->Vibration();
    };
    PerRun<LocalizationSeams>().designEvent = [](std::string_view name, std::string_view value) {
        LMAnalytics::NewDesignEvent(std::string(name), {{"value", std::string(value)}});
    };
    PerRun<LocalizationSeams>().isRightToLeft = [] { return Settings::Instance()->arabicYes->GetCurrent(); };
}

} // namespace topsix
