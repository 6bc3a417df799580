/*
 * Registers the tournament screens and their preview component in one call. The screens' headers
 * only forward-declare types such as Label and RawImageCamera that their handles point to. The
 * includes here make those types complete where the templates are instantiated.
 */
#include "engine/assets/Describe.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/text/Label.h"
#include "framework/ui/widgets/RawImageCamera.h"
#include "match/contestants/Contestant.h"
#include "modes/ModesTypes.h"
#include "modes/tournaments/screens/MenuHideTournoisContestant.h"
#include "modes/tournaments/screens/MenuTournamentClaimPrize.h"
#include "modes/tournaments/screens/MenuTournamentRemaining.h"
#include "modes/tournaments/screens/MenuTournamentSearching.h"
#include "modes/tournaments/screens/MenuTournamentVictory.h"
#include "modes/tournaments/screens/TournamentScreensPreview.h"

namespace topsix {

void AddTournamentScreensTypes() {
    AddTypes<MenuTournamentSearching, MenuTournamentRemaining, MenuTournamentVictory, MenuHideTournoisContestant,
             MenuTournamentClaimPrize, TournamentScreensPreview>();
}

} // namespace topsix
