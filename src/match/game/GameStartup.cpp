/*
 * Runs the start as one task sequence: content, the upgrade of older saves, services,
 * notifications, the stage, the SDKs, and at last the resume offer and the way into the game.
 * Plain tasks follow one another, while a task with a condition holds the sequence until its
 * callbacks have run. The tasks share the records that `Game` owns, so those must be loaded before
 * `Start`. A small `Resume` object carries the popup's answer from `OfferResume` to `GoIn`.
 */
#include "match/game/GameStartup.h"

#include "framework/core/tasks/TaskSequence.h"
#include "framework/localization/Localization.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/legacy/PlayerData.h"
#include "match/legacy/SaveMigration.h"
#include "match/punishments/PunishmentLibrary.h"
#include "match/questions/QuestionSave.h"
#include "match/questions/QuestionsLoader.h"
#include "match/saves/InGameSave.h"
#include "match/saves/PlayerSave.h"
#include "match/stage/Scenery.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/popups/ResumePopup.h"
#include "meta/screens/shop/MenuShop.h"
#include "meta/screens/splash/SplashScreen.h"
#include "modes/tournaments/Tournament.h"
#include "modes/tournaments/TournamentManager.h"
#include "services/ads/PublisherMediationNetwork.h"
#include "services/ads/campaign/MonetizrManager.h"
#include "services/analytics/AdjustEventHelper.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/VorlaNotificationManager.h"
#include "services/publisher_sdk/LMInitializedEvent.h"
#include "services/publisher_sdk/LMMain.h"
#include "services/publisher_sdk/LMMediation.h"
#include "services/publisher_sdk/LMMediationCallbacks.h"
#include "services/publisher_sdk/LMUserConsent.h"
#include "services/publisher_sdk/audio/LMAudioAds.h"
#include "services/publisher_sdk/ingame/LMInGameAdModules.h"
#include "services/remote_config/RemoteConfigList.h"
#include "services/remote_config/VorlaRemoteConfig.h"
#include "services/sdk/VorlaSdk.h"

namespace topsix::GameStartup {

namespace {

constexpr float veilSeconds = 0.25f;
constexpr float progressionFadeSeconds = 0.25f;

/// What one start has come to know of the resume offer.
struct Resume {
    // Makes `GoIn` send the analytics event, which is left out when there was nothing to offer.
    bool popupShown = false;
    // Kept apart from `resume`, since a no is an answer too.
    bool answered = false;
    // Stays false without a popup, which leads to the usual start.
    bool resume = false;
};

// Takes the share of the loading that is done, up to 1; without a splash screen it does nothing.
void Progress(float target) {
    if (const Handle<Uis::SplashScreen> splash = Uis::SplashScreen::Instance())
        splash->LoadingUpdateProgression(target);
}

// The answer to a change of language: the loader is initialized again before it gets the question
// record.
void LoadQuestions(const Game& game) {
    QuestionsLoader& questions = *QuestionsLoader::Instance();
    questions.Initialize();
    questions.InitializeQuestions(*game.questionSave);
}

void InitializeContent() {
    SkinManager::Instance()->Initialize();
    SceneryManager::Instance()->Initialize();
    PuzzleManager::Instance()->Initialize();
    Settings::Instance()->punishmentLibrary->Initialize();
}

// Has its place before `StartServices`, so the questions are set up from the record as the
// upgrades left it.
void Migrate(const Game& game) {
    SaveMigration::Run(*game.playerSave, *PlayerData::Instance(), SaveMigration::GameUpgrades(*game.questionSave));
}

void StartServices(Game& game) {
    QuestionsLoader::Instance()->InitializeQuestions(*game.questionSave);
    Localization::Instance()->AddOnLocalChanged({&game, [&game](int) { LoadQuestions(game); }}, false);
    TournamentManager::Instance()->Initialize();
    // Nothing waits for the shop, which builds its pages while the start goes on.
    if (const Handle<MenuShop> shop = MenuShop::Instance())
        shop->GenerateShop();
    // Hooked up before the mediation network and the publisher's modules start, so a report that
    // comes while they do still reaches the game.
    LMMediation::Callbacks().OnInitialized.Add({&game, &Game::OnMediationInitialized});
    // On a phone the publisher's module starts by itself; here the game starts its stand-in.
    PublisherMediationNetwork::Start();
    if (const Handle<MonetizrManager> campaigns = MonetizrManager::Existing())
        campaigns->Initialize();
    // The advertisement SDKs take the player's consent when they start, so they wait for the consent flow's end.
    LMUserConsent::OnComplete().Add({&game, [](bool) {
                                         LMAudioAds::Start();
                                         LMInGameAds::Start();
                                     }});
    // So does the rest of the publisher's SDK; nothing here waits for its modules.
    LMMain::Instance()->InitializeModules();
}

void CountSession(const Game& game) {
    game.playerSave->IncrementSessionCount();
    // Saved at once, so the session counts even if the rest of the start is cut off.
    game.playerSave->Save();
    AdjustEventHelper::Instance()->Initialize();
}

void InitializeNotifications(const Game& game, TaskCondition& step) {
    // The callback stores that the prompt has been dealt with, so the next start finds `firstRun`
    // false and leaves out the veil.
    VorlaNotificationManager::Instance()->Initialize(step.Condition([&game] {
        game.playerSave->SetPopupNotificationDisplayed(true);
        game.playerSave->Save();
    }));
}

void ScheduleNotifications(const Game& game) {
    const std::optional<NotificationQueueTypes> queue = NotificationQueue(*game.playerSave);
    // Without a queue the notifications stay as they are; they are not cleared.
    if (queue)
        NotificationManager::Instance()->SetNotifications(*queue);
}

/// The set and the tournament load side by side; the set is dressed for the home screen.
void LoadStage(TaskCondition& step) {
    SceneryManager& sceneries = *SceneryManager::Instance();
    // The step hands out two conditions, this one and the tournament's below, and the sequence
    // goes on when both have been met, in whichever order.
    sceneries.LoadScenery(step.Condition([&sceneries] {
        if (const Handle<Scenery>& scenery = sceneries.Scenery())
            scenery->SetSceneryState(Scenery::SceneryStates::Home);
    }));
    TournamentManager::Instance()->LoadTournament(step.Condition());
}

// None of the three is given a condition, so the start does not wait for them to be ready.
void StartSdks() {
    VorlaSdk& sdks = *VorlaSdk::Instance();
    sdks.Firebase().Initialize();
    sdks.Adjust().Initialize();
    sdks.Facebook().Initialize();
}

void EndLoading() {
    Progress(1);
    if (const Handle<Uis::SplashScreen> splash = Uis::SplashScreen::Instance())
        splash->HideProgression(progressionFadeSeconds);
    App().Host().LockPortrait();
}

// Has to run after `LoadStage`, since it asks the loaded tournament whether it can play the
// record. The remote switch, a valid record and a current tournament are all needed; if one is
// missing, no offer is made.
bool ResumeOffered(const Game& game) {
    const Handle<VorlaRemoteConfig> remote = VorlaRemoteConfig::Instance();

    const Handle<TournamentManager> tournaments = TournamentManager::Existing();
    const Tournament* tournament = tournaments ? tournaments->CurrentTournament() : nullptr;
    // A record that this tournament can't play is passed over, and the game starts as usual.
    return remote && remote->RemoteConfigs().InGameSaveEnabled() && game.inGameSave->HasValidSave() && tournament &&
           tournament->CanResume(*game.inGameSave);
}

void OfferResume(Game& game, const std::shared_ptr<Resume>& resume, TaskCondition& step) {
    const Handle<ResumePopup> popup = ResumePopup::Instance();
    // No callback will come in this case, so the step is checked here to let the sequence go on.
    if (!popup || !ResumeOffered(game))
        return step.CheckCondition();
    resume->popupShown = true;
    const Callback<> done = step.Condition();
    popup->SetContinueCallback({&game, [&game, resume, popup, done](bool answer) {
                                    // Only the first answer counts, however the popup passes them on.
                                    if (std::exchange(resume->answered, true))
                                        return;
                                    // Marked as used and saved for a yes and a no alike, and
                                    // before the tournament is resumed, so the mark is already
                                    // stored if the game is closed on the way back in.
                                    game.inGameSave->SetUsed();
                                    game.inGameSave->Save();
                                    if (popup)
                                        popup->Hide();
                                    // Written before `done` releases the sequence, because `GoIn`
                                    // reads it next.
                                    resume->resume = answer;
                                    done.Invoke();
                                }});
    popup->Show();
}

void GoIn(Game& game, const Resume& resume) {
    if (resume.popupShown)
        VorlaAnalytics::Instance()
            ->EventCustom("Resume_tournament")
            .AddParameter("Id", game.inGameSave->IdEvent())
            .AddParameter("Resume", resume.resume ? "yes" : "no")
            .Send();
    if (resume.resume)
        game.ResumeGame();
    else
        game.DefaultStart();
}

} // namespace

// While the daily challenge is locked, the default queue is used. Once it is unlocked, a free play
// that is already spent gives no queue at all; with one still available,
// `CheckDailyChallengeNotif` decides between the default queue and the one with a daily challenge
// in it.
std::optional<NotificationQueueTypes> NotificationQueue(PlayerSave& player) {
    if (!player.IsDailyChallengeUnlocked())
        return NotificationQueueTypes::Default;
    if (!player.DailyChallengeFreeAvailable())
        return std::nullopt;
    return player.CheckDailyChallengeNotif() ? NotificationQueueTypes::Default
                                             : NotificationQueueTypes::DefaultWithOneDailyChallenge;
}

void Start(Game& game) {
    // Decided from the records as they were loaded.
    const bool migrate = !game.playerSave->SaveVersion2();
    // Read now, because `InitializeNotifications` sets the same flag while the sequence runs.
    const bool firstRun = !game.playerSave->PopupNotificationDisplayed();
    // Shared, because the tasks and the popup's callback still use it after `Start` has returned.
    const auto resume = std::make_shared<Resume>();

    TaskSequence sequence(&game);
    sequence.AddTask([] { QuestionsLoader::Instance()->Initialize(); }).AddTask(InitializeContent);
    if (migrate)
        sequence.AddTask([&game] { Migrate(game); });
    sequence.AddTask([] { Progress(0.45f); }).AddTask([&game] { StartServices(game); }).AddTask([&game] {
        CountSession(game);
    });
    // On a first run the veil is fully up before the notifications are initialized, since the step
    // waits for `ShowVeil`. Without a splash screen the step is checked at once.
    if (firstRun)
        sequence.AddTaskCondition([](TaskCondition& step) {
            const Handle<Uis::SplashScreen> splash = Uis::SplashScreen::Instance();
            if (!splash)
                return step.CheckCondition();
            splash->ShowVeil(veilSeconds, step.Condition());
        });
    sequence.AddTaskCondition([&game](TaskCondition& step) { InitializeNotifications(game, step); })
        .AddTask([] { Progress(0.55f); })
        .AddTask([] {
            // Part of each start, also of those that never put the veil up; the sequence does not
            // wait for the fade.
            if (const Handle<Uis::SplashScreen> splash = Uis::SplashScreen::Instance())
                splash->HideVeil(veilSeconds);
        })
        .AddTask([&game] { ScheduleNotifications(game); })
        .AddTask([] { Progress(0.75f); })
        .AddTaskCondition(LoadStage)
        .AddTask(StartSdks)
        .AddTask(EndLoading)
        .AddTaskCondition([&game, resume](TaskCondition& step) { OfferResume(game, resume, step); })
        .AddTask([&game, resume] { GoIn(game, *resume); })
        .AddTask([&game] {
            VorlaAnalytics::Instance()->EventCustom("User_unique_id").AddParameter("Id", game.playerSave->Id()).Send();
        })
        .Start();
}

} // namespace topsix::GameStartup
