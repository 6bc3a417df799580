#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/singletons/Singleton.h"

namespace topsix {
class QuestionSave;
}

namespace topsix::Matches {

class Match;

/// Holds the match being played: a copy of the template, from `LoadMatch` to the end of the match.
class MatchManager : public Singleton<MatchManager> {
public:
    static constexpr const char* matchTemplate = "matches/match";

    /// Unloads the current match, then makes a copy of the template current, with the player as its contestant.
    /// The caller sets the opponent, the match number, the stage and the tournament.
    Match& LoadMatch(const Match& templateMatch);
    /// Returns the match it released, for a caller that still runs inside it.
    Ref<Match> UnloadMatch();
    /// Null between matches.
    Match* CurrentMatch() const { return currentMatch.get(); }

    /// The shipped template.
    Ref<Match> GetMatchTemplate() const;
    /// The record of the questions met, loaded on first use unless the start-up hands one over.
    QuestionSave& GetQuestionSave();
    void SetQuestionSave(Ref<QuestionSave> record) { questionSave = std::move(record); }

    REFLECT(MatchManager, Singleton)

private:
    Ref<Match> currentMatch;
    Ref<QuestionSave> questionSave;
};

} // namespace topsix::Matches
