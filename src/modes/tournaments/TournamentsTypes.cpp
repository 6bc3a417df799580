/*
 * Registers the types of the tournament mode in a single call, made up of assets, the manager, the
 * two kinds of tournament and their scene and screen parts.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/localization/elements/ElementString.h"
#include "match/contestants/Contestant.h"
#include "match/placement/PointGeneratorCircle.h"
#include "modes/ModesTypes.h"
#include "modes/tournaments/MenuTournamentTicket.h"
#include "modes/tournaments/PointTournament.h"
#include "modes/tournaments/TicketPreview.h"
#include "modes/tournaments/TournamentBanner.h"
#include "modes/tournaments/TournamentDefault.h"
#include "modes/tournaments/TournamentList.h"
#include "modes/tournaments/TournamentManager.h"
#include "modes/tournaments/TournamentSceneData.h"
#include "modes/tournaments/TournamentTutorial.h"

namespace topsix {

// The headers above also complete types that a class here only forward-declares, such as
// ManagedCamera and AnimatorController in the tutorial's reflected fields. A type with a new kind
// of field may need its header added too.
void AddTournamentsTypes() {
    AddTypes<TournamentList, TournamentSceneData, TournamentManager, TournamentTutorial, TournamentDefault,
             PointTournament, TournamentBanner, MenuTournamentTicket, TicketPreview>();
}

} // namespace topsix
