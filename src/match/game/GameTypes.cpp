/*
 * Hands the four reflected classes of the game core to `AddTypes` in one call; `Settings.h` only
 * forward-declares the types that its references name, so their full definitions are included
 * here.
 */
#include "match/MatchTypes.h"

#include "engine/assets/Describe.h"
#include "framework/localization/elements/ElementKinds.h"
#include "framework/localization/elements/ElementNumericFormat.h"
#include "framework/localization/elements/ElementString.h"
#include "match/game/Game.h"
#include "match/game/RandomManager.h"
#include "match/game/Settings.h"
#include "match/game/SplashScreen.h"
#include "match/opponents/ContestantAi.h"
#include "match/punishments/PunishmentLibrary.h"
#include "modes/daily_challenge/DailyChallengeData.h"

namespace topsix {

void AddGameTypes() {
    AddTypes<Game, RandomManager, Settings, SplashScreen>();
}

} // namespace topsix
