/*
 * Gives a puzzle piece either quietly, through `Count`, or as a timed sequence around
 * `MenuPuzzle`, through `Play`. Both keep the piece first and call `NextPiece` afterwards.
 * `Report` only sends the analytics event and changes no puzzle.
 */
#include "match/screens/popups/PuzzlePieceGrant.h"

#include "framework/core/tasks/TaskSequence.h"
#include "match/screens/popups/MenuPuzzle.h"
#include "meta/collections/puzzles/PuzzleLibrary.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/sceneries/SceneryLibraryElement.h"
#include "services/analytics/VorlaEvent.h"
#include "services/remote_config/VorlaRemoteConfig.h"

namespace topsix::PuzzlePieceGrant {

namespace {

void NextPiece() {
    if (const Handle<PuzzleManager> puzzles = PuzzleManager::Existing())
        puzzles->NextPiece();
}

} // namespace

void Report(const Ref<PuzzleElement>& puzzle, const std::string& unlockType) {
    const Ref<SceneryLibraryElement> scenery = puzzle ? puzzle->GetSceneryLibraryElement() : nullptr;
    const Handle<VorlaRemoteConfig> remote = VorlaRemoteConfig::Instance();
    // Without the remote config the cohort is "UnlockRewarded", in line with `MenuPuzzle`, which
    // then falls back to the value 0.
    const bool free = remote && remote->RemoteConfigs().UnlockScenery().Value() != 0;
    VorlaEvent("Puzzle_piece")
        .AddParameter("Scenery", scenery ? scenery->OldId() : -1)
        .AddParameter("Unlock_type", unlockType)
        .AddParameter("Cohort", free ? "UnlockFree" : "UnlockRewarded")
        .Send();
}

void Count(const Ref<PuzzleElement>& puzzle) {
    const Handle<PuzzleManager> puzzles = PuzzleManager::Existing();
    if (!puzzle || !puzzles)
        return;
    puzzles->KeepPiece(*puzzle);
    puzzles->NextPiece();
}

void Play(const Ref<PuzzleElement>& puzzle, const Tracked* owner, float lead, float hold, Callback<> done) {
    const Handle<MenuPuzzle> popup = MenuPuzzle::Instance();
    if (!popup || !puzzle) {
        // `Count` does nothing for an empty puzzle, so this one call serves both cases, and `done`
        // still runs.
        Count(puzzle);
        return done.Invoke();
    }
    TaskSequence sequence(owner);
    if (lead > 0)
        sequence.AddWait(lead);
    sequence
        .AddTaskCondition([popup, puzzle](TaskCondition& step) {
            // The puzzle is set before `Show`, so that the popup already holds it when it appears.
            popup->SetPuzzleElement(puzzle);
            popup->Show(step.Condition());
        })
        .AddTaskCondition([popup, owner](TaskCondition& step) {
            // `UnlockPiece` keeps the piece itself; calling `Count` as well would give two. The
            // step ends on either answer, so where the scenery is offered, `hold` starts only
            // after the player has chosen.
            popup->UnlockPiece({owner, [next = step.Condition()](bool) { next.Invoke(); }});
        })
        .AddTask([] { NextPiece(); })
        .AddWait(hold)
        .AddTaskCondition([popup](TaskCondition& step) { popup->Hide(step.Condition()); })
        .AddTask(std::move(done))
        .Start();
}

} // namespace topsix::PuzzlePieceGrant
