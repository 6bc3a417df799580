#include "engine/assets/Describe.h"
#include "match/MatchTypes.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/Round.h"

namespace topsix {

void AddMatchesTypes() {
    AddTypes<Matches::Match, Matches::MatchManager, Matches::Round>();
}

} // namespace topsix
