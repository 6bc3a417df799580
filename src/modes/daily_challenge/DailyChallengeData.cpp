#include "modes/daily_challenge/DailyChallengeData.h"

#include "framework/core/levels/VorlaLevel.h"
#include "framework/rendering/RenderSetting.h"
#include "framework/ui/transitions/Immediate.h"
#include "match/game/Settings.h"
#include "match/stage/AudienceManager.h"
#include "match/stage/Scenery.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/home/MenuHome.h"
#include "modes/daily_challenge/DailyChallenge.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeEntry.h"
#include "modes/tournaments/Tournament.h"
#include "modes/tournaments/TournamentDefault.h"
#include "modes/tournaments/TournamentManager.h"
#include "modes/tournaments/screens/MenuTournamentRemaining.h"
#include "modes/tournaments/screens/MenuTournamentVictory.h"

// The mode's level comes over the home and goes again. Coming from the home, what the home showed is recorded and the
// stage is put away; going back to it, the stage returns and the bracket puts its screens back as they were.

namespace topsix {
namespace {

/// Unscaled seconds between the level's building and its intro, between the set's return and the home's, and
/// between the unloading of a run and the loading of the next.
constexpr float introDelay = 0.25f, homeDelay = 0.1f, reloadDelay = 0.1f;

Tournament* CurrentTournament() {
    const Handle<TournamentManager> manager = TournamentManager::Existing();
    return manager ? manager->CurrentTournament() : nullptr;
}

Handle<Scenery> CurrentScenery() {
    const Handle<SceneryManager> manager = SceneryManager::Existing();
    return manager ? manager->Scenery() : Handle<Scenery>();
}

template <class Screen>
void HideAtOnce() {
    if (const Handle<Screen> screen = Screen::Instance(); screen && screen->IsShownOrAlmost())
        screen->Hide({}, Immediate::Create(), true);
}

/// The home's screens go, and the studio set with its audience and the tournament's stage are put away.
void PutHomeAway() {
    HideAtOnce<MenuHome>();
    HideAtOnce<MenuCurrency>();
    HideAtOnce<MenuTournamentRemaining>();
    HideAtOnce<MenuTournamentVictory>();
    if (const Handle<Scenery> scenery = CurrentScenery()) {
        if (scenery->AudienceManager())
            scenery->AudienceManager()->ClearAudience();
        scenery->GetObject()->SetActive(false);
    }
    if (Tournament* tournament = CurrentTournament())
        tournament->GetObject()->SetActive(false);
}

void BringStageBack() {
    if (const Handle<Scenery> scenery = CurrentScenery()) {
        scenery->GetObject()->SetActive(true);
        if (scenery->AudienceManager())
            scenery->AudienceManager()->Initialize();
        if (scenery->RenderSetting())
            scenery->RenderSetting()->Apply();
    }
    if (Tournament* tournament = CurrentTournament())
        tournament->GetObject()->SetActive(true);
}

} // namespace

void DailyChallengeData::OpenFromHome() {
    const Handle<MenuDailyChallengeLoading> entry = MenuDailyChallengeLoading::Instance();
    if (!entry)
        return;
    entry->ShowLoading({},
                       {this, [this, entry](bool play) {
                            if (!entry)
                                return;
                            if (!play)
                                return entry->HideLoadingClose();
                            LoadDailyChallengeAndPlayIntro(true, {entry.Get(), [entry] { entry->HideLoadingPlay(); }});
                        }});
}

void DailyChallengeData::LoadDailyChallengeAndPlayIntro(bool unloadHome, Callback<> callbackLoading) {
    LoadDailyChallenge(
        unloadHome,
        {this, [this, callbackLoading = std::move(callbackLoading)] {
             const Handle<DailyChallenge> level = DailyChallenge::Instance();
             if (!level)
                 return;
             sequence = TaskSequence(level.Get());
             sequence.AddTaskCondition([level](TaskCondition& step) { level->DailyChallengeLoading(step.Condition()); })
                 .AddTask([level, callbackLoading] {
                     callbackLoading.Invoke();
                     Tween::DelayedCall(level.Get(), introDelay, [level] { level->PlayIntro(); });
                 })
                 .Start();
         }});
}

void DailyChallengeData::LoadDailyChallenge(bool unloadHome, Callback<> callback) {
    if (unloadHome) {
        unloadHomeStates = UnloadHomeStates::Default;
        if (const Tournament* tournament = CurrentTournament()) {
            if (tournament->TournamentStarted())
                unloadHomeStates = UnloadHomeStates::TournamentDefaultContinue;
            if (tournament->TournamentCompleted())
                unloadHomeStates = UnloadHomeStates::TournamentDefaultCompleted;
        }
        PutHomeAway();
    }
    // The loader plays a copy; this original keeps the home's state over a retry or a replay.
    VorlaLevel::Instance()->LoadLevel(this, vorlaLevelKey,
                                      {this, [callback = std::move(callback)](Level*) { callback.Invoke(); }});
}

void DailyChallengeData::UnloadDailyChallenge(bool loadHome, Callback<> callback) {
    sequence = TaskSequence(this);
    sequence.AddTaskCondition(
        [this](TaskCondition& step) { VorlaLevel::Instance()->UnloadLevel(vorlaLevelKey, step.Condition()); });
    if (loadHome)
        sequence.AddTask(BringStageBack).AddWait(homeDelay).AddTask([this] {
            Tournament* tournament = CurrentTournament();
            const Handle<TournamentDefault> bracket = TournamentDefault::Instance();
            // The mode opens once a bracket is the current tournament; any other shows its own home.
            if (!bracket || bracket.Get() != tournament) {
                if (tournament)
                    tournament->PlayMainMenu({});
                return;
            }
            switch (unloadHomeStates) {
            case UnloadHomeStates::Default: return bracket->ResumeMainMenu();
            case UnloadHomeStates::TournamentDefaultContinue: return bracket->ResumeContinue();
            case UnloadHomeStates::TournamentDefaultCompleted: return bracket->ResumeComplete();
            }
        });
    sequence.AddTask(std::move(callback)).Start();
}

void DailyChallengeData::ReloadDailyChallenge() {
    if (const Handle<MenuDailyChallengeLoading> cover = MenuDailyChallengeLoading::Instance())
        cover->ShowFastLoading();
    // The level, and whoever asked for this with it, is gone before the next run loads: what follows is this data's.
    UnloadDailyChallenge(false, {this, [this] {
                                     Tween::DelayedCall(this, reloadDelay, [this] {
                                         LoadDailyChallengeAndPlayIntro(
                                             false, {this, [] {
                                                         if (const Handle<MenuDailyChallengeLoading> cover =
                                                                 MenuDailyChallengeLoading::Instance())
                                                             cover->HideFastLoading();
                                                     }});
                                     });
                                 }});
}

} // namespace topsix
