#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/singletons/Singleton.h"
#include "match/matches/MatchTournament.h"

namespace topsix {

class InGameSave;
class LocalizationSave;
class PlayerSave;
class QuestionSave;
struct MatchSave;

/// The game's start: on its first frame it loads the player's records, sets the language, and runs the start-up that
/// leads to the home screen or back into a tournament that a video cut off. It owns the four records for the whole run,
/// and keeps the resume record while a video plays.
class Game : public Singleton<Game> {
public:
    // Null until `LoadRecords`, and never replaced after it.
    Ref<PlayerSave> playerSave;
    Ref<QuestionSave> questionSave;
    Ref<InGameSave> inGameSave;
    Ref<LocalizationSave> localizationSave;

    /// The player's record, from `LoadRecords` on.
    static PlayerSave& Player();

    /// Loads the records and sets the locale. The first frame does it, then starts the game; a scene that shows a part
    /// of the game without its start calls it first, once, and the first frame then leaves the game as it is.
    void LoadRecords();
    /// Applies the language that the player chose, or else the device's.
    void DetectLanguage();

    /// The home screen over the tournament, and the splash taken down; first the daily challenge's invitation, when a
    /// free play waits and none was shown within `Settings.dailyChallengePopupEvery` minutes.
    void DefaultStart();
    /// Back into the tournament, and the match if one was under way, of the resume record.
    void ResumeGame();

    /// A video starts: the tournament writes where the player is.
    void OnAdsShowSave(const std::string& placement);
    /// The video is over, so nothing is left to resume.
    void OnAdsHideSave(const std::string& placement, bool value);

    /// Starts the advertisement facade once the mediation reports, with the hooks that keep the resume record.
    void OnMediationInitialized(bool success);

    /// The result of a saved match whose last round was played: a tie of the weighted totals is a win.
    static Matches::ResultTypes SavedMatchResult(const MatchSave& save);

    REFLECT(Game, Singleton)

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void LoadLanguage();
    void LoadPlayerRecords();
    void InviteToDailyChallenge();

    bool mediationHooked = false;
};

} // namespace topsix
