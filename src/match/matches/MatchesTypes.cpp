/*
 * Hands the four match classes to the engine's type registration in one call, under a single
 * function name.
 */
#include "engine/assets/Describe.h"
#include "match/MatchTypes.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/MatchPreview.h"
#include "match/matches/Round.h"
#include "match/stage/Scenery.h"

namespace topsix {

void AddMatchesTypes() {
    AddTypes<Matches::Match, Matches::MatchManager, Matches::MatchPreview, Matches::Round>();
}

} // namespace topsix
