/*
 * Owns the current match and replaces it by unloading the old one before copying the template, and
 * finds the question record only when it is first asked for.
 */
#include "match/matches/MatchManager.h"

#include "engine/assets/Assets.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Game.h"
#include "match/matches/Match.h"
#include "match/questions/QuestionSave.h"

namespace topsix::Matches {

// The template must not be the current match itself, which may be gone before the copy is made.
Match& MatchManager::LoadMatch(const Match& templateMatch) {
    UnloadMatch();
    currentMatch = Assets::CopyOf(templateMatch);
    currentMatch->SetPlayerContestantData(ContestantData::CreatePlayerContestant());
    return *currentMatch;
}

Ref<Match> MatchManager::UnloadMatch() {
    // Emptied before `Unload`, so no match is current while that runs; null is returned when none
    // was loaded.
    Ref<Match> released = std::exchange(currentMatch, nullptr);
    if (released)
        released->Unload();
    return released;
}

Ref<Match> MatchManager::GetMatchTemplate() const {
    return Assets::Load<Match>(matchTemplate);
}

QuestionSave& MatchManager::GetQuestionSave() {
    if (!questionSave) {
        // The game's own record, so that two copies never save over each other.
        const Handle<Game> game = Game::Existing();
        questionSave =
            game && game->questionSave ? game->questionSave : QuestionSave::CreateAndLoad(QuestionSave::recordName);
    }
    return *questionSave;
}

} // namespace topsix::Matches
