#pragma once

#include "engine/core/Callback.h"

namespace topsix {
class TournamentData;
}

namespace topsix::Matches {

enum class ResultTypes { Win, Lose };

/// The tournament that plays the match: what the rounds ask of it, and where the match hands its result. The
/// result comes in two halves: `MatchCompletedStart` calls `done` once to let the match go on, and after
/// `MatchCompletedEnd` the tournament has control. This class itself stands in for a tournament of the default
/// kind that takes the result and does nothing with it.
class MatchTournament : public Tracked {
public:
    virtual ~MatchTournament() = default;

    virtual bool IsTutorial() const { return false; }
    /// Whether the first match of the tournament shows its tutorial.
    virtual bool DisplayTuto() const { return false; }
    /// What that tutorial's card tells of the tournament; null when there is nothing to tell.
    virtual const topsix::TournamentData* Data() const { return nullptr; }
    virtual void MatchCompletedStart(ResultTypes, Callback<> done) { done.Invoke(); }
    virtual void MatchCompletedEnd(ResultTypes) {}
};

} // namespace topsix::Matches
