#include "app/Seams.h"

#include "framework/localization/LocalizationSeams.h"
#include "framework/localization/elements/ElementKinds.h"
#include "framework/ui/haptics/VibrationSwitch.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"

namespace topsix {

void FillSeams() {
    PerRun<VibrationSwitch>().isOn = [] {
        const Handle<Game> game = Game::Existing();
        return !game || !game->playerSave || game->playerSave->Vibration();
    };
    PerRun<LocalizationSeams>().isRightToLeft = [] { return Settings::Instance()->arabicYes->GetCurrent(); };
}

} // namespace topsix
