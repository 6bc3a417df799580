#pragma once

#include "engine/core/Curve.h"
#include "framework/core/tasks/TaskSequence.h"
#include "match/contestants/ContestantDataSave.h"
#include "modes/tournaments/Tournament.h"

#include <memory>
#include <vector>

namespace topsix {

class AnimatorController;
class ContestantData;
class InGameSave;
class ManagedCamera;
class PointGeneratorCircle;
class PointTournament;
namespace Contestants {
class Contestant;
}

/// The knockout bracket. The player and the opponents stand on a podium of authored spots; the player must win
/// `numberOfMatch` matches in a row, and after each won match half of the field leaves: the beaten opponent and as
/// many others drawn at random, who walk off the podium while the rest move to the spots of the smaller field. A lost
/// match offers a revive for a video, which counts as a win; refused, the same tournament starts over from the home.
/// The last win gathers the beaten field around the player, pays the prize and hands over the ticket to the next
/// tournament. While a video plays the bracket writes itself into the resume record, and rebuilds itself from it.
class TournamentDefault : public Tournament {
public:
    /// The bracket's part of the resume record, kept there as JSON. The fields' names are the saved keys.
    struct TournamentDefaultSave {
        int NumberOfMatch = 4;
        int MatchCompleted = 0;
        /// In bracket order: the first is the next opponent.
        std::vector<ContestantDataSave> contestantDataOpponents;
        /// In order of elimination.
        std::vector<ContestantDataSave> contestantDataOpponentsEliminated;

        REFLECT(TournamentDefaultSave, void,
                FIELDS(NumberOfMatch, MatchCompleted, contestantDataOpponents, contestantDataOpponentsEliminated))
    };

    /// Every avatar of the bracket stands under it.
    Handle<SceneObject> visual;
    /// The home's opening and its shot, the bracket's overview, and the face-off.
    Handle<ManagedCamera> cameraOpening, cameraMain, cameraTournament, cameraLoading;
    /// For the home and the victory, the bracket, and the face-off.
    Ref<AnimatorController> animatorControllerMainMenu, animatorControllerTournament, animatorControllerLoading;
    Handle<Contestants::Contestant> contestantPlayer;
    std::vector<std::shared_ptr<ContestantData>> contestantDataOpponents;
    std::vector<Handle<Contestants::Contestant>> contestantOpponents;
    std::vector<Handle<Contestants::Contestant>> contestantOpponentEliminateds;
    Handle<SceneObject> playerMainMenuPoint, playerVictoryPoint;
    Handle<PointTournament> pointTournament;
    /// Where the beaten field stands around the winner; its first points, in the middle, are left free.
    Handle<PointGeneratorCircle> pointGeneratorCircle;
    int numberOfMatch = 4;
    int matchCompleted = 0;
    int numberOfContestants = 16;
    int numberOfContestantsAtStart = 16;
    /// The home was shown by this level, so the first match begins from the home's avatar.
    bool fromMainMenu = false;
    /// Seconds between two opponents coming up while the field fills, times the curve over the filling.
    float spawnOpponentEvery = 0.5f;
    Curve spawnOpponentCurve = Curve::Linear(0, 1, 1, 0.25f);
    int tournamentLayer = 10;
    /// Where the face-off's shot looks: between the player and the next opponent.
    Handle<SceneObject> cameraTargetLoading;
    /// The victory's shot, close on the winner and the crowd round it; without one the victory is seen from the
    /// bracket's overview.
    Handle<ManagedCamera> cameraVictory;

    /// A bracket of more matches would need more spots, names and colours than anyone authors.
    static constexpr int mostMatches = 6;

    static Handle<TournamentDefault> Instance();
    /// The field of a bracket with that many matches still to win: two to that power.
    static int FieldSizeFor(int matchesLeft);

    bool TournamentStarted() const override { return matchCompleted > 0; }
    bool TournamentCompleted() const override { return matchCompleted >= numberOfMatch; }

    void OnInitalized() override;
    void PlayMainMenu(Callback<> callback) override;
    void PlayTournament(Callback<> callback) override;
    void SetTournament() override;
    void PlayTournamentAlreadySet(Callback<> callback) override;
    void PlayMatchResume() override;
    void SaveTournament() override;
    void LoadTournamentSave(Callback<> callback) override;
    bool CanResume(const InGameSave& save) const override;
    /// Calls back at once.
    void MatchCompletedStart(ResultTypes result, Callback<> callback) override;
    void MatchCompletedEnd(ResultTypes result) override;

    /// One match against the next opponent; the callback once it has started and the podium is hidden.
    void StartMatchWithOpponent(Callback<> callback);
    /// The field shrinks after a won match, and the next match follows.
    void PlayContinueTournament(Callback<> callback);
    void PlayWinTournament();

    // The home as it was before a daily challenge: the title screen, the field between matches, or the victory.
    void ResumeMainMenu();
    void ResumeContinue();
    void ResumeComplete();

    void DebugWinNextMatch();
    void DebugWinTournament();

    /// Whether a saved bracket can be played: its JSON reads, and its counts and lists fit a bracket.
    static bool IsUsable(const TournamentDefaultSave& save);

    /// The field's size, the spots, and as many opponent colours and names in each locale as the field has opponents.
    void Check(const Checker& check) const;

    REFLECT(TournamentDefault, Tournament,
            FIELDS(visual, cameraOpening, cameraMain, cameraTournament, cameraLoading, animatorControllerMainMenu,
                   animatorControllerTournament, animatorControllerLoading, playerMainMenuPoint, playerVictoryPoint,
                   pointTournament, pointGeneratorCircle, numberOfMatch, matchCompleted, numberOfContestants,
                   numberOfContestantsAtStart, fromMainMenu, spawnOpponentEvery, spawnOpponentCurve, tournamentLayer,
                   cameraTargetLoading, cameraVictory))

private:
    /// round(2^(matches still to win)).
    int FieldSize() const;
    void SetVisual(bool shown) const;
    /// A new avatar at the level's place under `visual`, dressed from the record, hidden, on the bracket's layer.
    Contestants::Contestant& CreateAvatar(const std::shared_ptr<ContestantData>& data);
    /// The player's avatar at the spot, turned to the camera, on the bracket's layer: after a ticket or a resume.
    void PlacePlayerAtSpot(Vec3 spot);
    /// Opponent i comes up at its spot.
    void ShowOpponent(int index, Vec3 spot);
    void ShowPlayerName();
    /// The home over the podium while the bracket goes on, its rewarded buttons shown or not.
    void ShowHomeTournament(bool rewardedButtons) const;
    void PlayRevive();
    void LoadNextTournament() const;
    /// The victory's own shot, or the overview.
    void CutToVictory() const;
    void ShowRemaining(int from, int to, float duration, Callback<> continued) const;

    TaskSequence sequence;
    bool started = false;
};

} // namespace topsix
