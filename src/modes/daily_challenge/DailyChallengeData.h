#pragma once

#include "framework/core/levels/SceneLevel.h"
#include "framework/core/tasks/TaskSequence.h"

namespace topsix {

class DailyChallenge;

/// The daily challenge's level, loaded over the home and unloaded when the player leaves it. It remembers what the
/// home showed, so that the bracket can be put back as it was.
class DailyChallengeData : public SceneLevelData<DailyChallenge> {
public:
    enum class UnloadHomeStates { Default, TournamentDefaultContinue, TournamentDefaultCompleted };
    REFLECT_NESTED_ENUM(UnloadHomeStates, Default, TournamentDefaultContinue, TournamentDefaultCompleted)

    std::string vorlaLevelKey = "DailyChallenge";
    /// Recorded when the level is loaded over the home; kept by a retry or a replay.
    UnloadHomeStates unloadHomeStates = UnloadHomeStates::Default;

    /// The home's button: the entry panel, which on play loads the level over the home and ends when it is built.
    void OpenFromHome();
    /// The mode's way in: loads and builds the level, calls back, and starts the intro a quarter second later.
    void LoadDailyChallengeAndPlayIntro(bool unloadHome, Callback<> callbackLoading = {});
    /// Loads the level only. With `unloadHome` it first records the home's state and puts the home and the studio
    /// set away.
    void LoadDailyChallenge(bool unloadHome, Callback<> callback = {});
    /// With `loadHome` the studio set and the home come back as they were.
    void UnloadDailyChallenge(bool loadHome, Callback<> callback = {});
    /// A retry or a replay: the whole challenge once more behind the fast cover, with a new crowd and new questions,
    /// and the home's state kept.
    void ReloadDailyChallenge();

private:
    TaskSequence sequence;

    REFLECT(DailyChallengeData, SceneLevelDataBase, FIELDS(vorlaLevelKey))
};

} // namespace topsix
