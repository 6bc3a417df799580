/*
 * Loads the records, applies the language and hands over to `GameStartup::Start`, which comes back
 * through `DefaultStart` or `ResumeGame`. Resuming first loads and sets the tournament, then reads
 * `inGameSave` to choose between the bracket's victory, the next round, the end of a match and the
 * tournament alone. The advertisement hooks keep that record: the start of a rewarded video writes
 * it and the end clears it, so it outlasts the video when the second hook never runs.
 */
#include "match/game/Game.h"

#include "framework/core/tasks/TaskSequence.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationSave.h"
#include "framework/ui/transitions/Immediate.h"
#include "match/game/DeviceLocale.h"
#include "match/game/GameStartup.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/questions/QuestionSave.h"
#include "match/saves/InGameSave.h"
#include "match/saves/PlayerSave.h"
#include "meta/screens/home/MenuHome.h"
#include "meta/screens/splash/SplashScreen.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeEntry.h"
#include "modes/tournaments/Tournament.h"
#include "modes/tournaments/TournamentDefault.h"
#include "modes/tournaments/TournamentManager.h"
#include "platform/Log.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/geoip/GeoIp.h"
#include "services/publisher_sdk/LMMediation.h"
#include "services/publisher_sdk/LMMediationCallbacks.h"
#include "services/vendors/max/MaxSdk.h"

namespace topsix {

namespace {

constexpr int targetFrameRate = 60;
/// Seconds before the daily challenge's invitation pops up over the home.
constexpr float invitationDelay = 0.5f;

// Null without a manager or without a current tournament. The steps below ask again each time
// instead of keeping the pointer from one step to the next.
Tournament* CurrentTournament() {
    const Handle<TournamentManager> manager = TournamentManager::Existing();
    return manager ? manager->CurrentTournament() : nullptr;
}

void HideSplash() {
    if (const Handle<Uis::SplashScreen> splash = Uis::SplashScreen::Instance())
        splash->Hide();
}

} // namespace

void Game::OnCreate() {
    Singleton::OnCreate();
    // The tween library grows as it needs to, so it has no pools to size here.
    platform::Host& host = App().Host();
    host.KeepScreenAwake(true);
    host.SetTargetFrameRate(targetFrameRate);
}

void Game::OnFirstFrame() {
    // A scene that plays a part of the game without its start has loaded the records itself.
    if (playerSave)
        return;
    MaxSdk::Get().SetVerboseLogging(false);
    App().Host().LockPortrait();
    if (const Handle<Uis::SplashScreen> splash = Uis::SplashScreen::Instance())
        splash->Show({}, false, Immediate::Create());
    LoadLanguage();
    if (const Handle<GeoIp> geoIp = GeoIp::Instance())
        geoIp->Initialize();
    LoadPlayerRecords();
    // Comes last, because it reads the player's record at once to decide which steps its sequence
    // gets.
    GameStartup::Start(*this);
}

PlayerSave& Game::Player() {
    return *Instance()->playerSave;
}

void Game::LoadRecords() {
    LoadLanguage();
    LoadPlayerRecords();
}

void Game::LoadLanguage() {
    // The language comes first, since a new player's guest name is written in it.
    localizationSave = LocalizationSave::CreateAndLoad(LocalizationSave::recordName);
    DetectLanguage();
}

void Game::LoadPlayerRecords() {
    playerSave = PlayerSave::CreateAndLoad(PlayerSave::recordName);
    questionSave = QuestionSave::CreateAndLoad(QuestionSave::recordName);
    inGameSave = InGameSave::CreateAndLoad(InGameSave::recordName);
    // Must follow the loading of `questionSave`, which is handed on here.
    if (const Handle<Matches::MatchManager> matches = Matches::MatchManager::Existing())
        matches->SetQuestionSave(questionSave);
}

// Needs `localizationSave`, so `LoadLanguage` calls it only after loading that record.
void Game::DetectLanguage() {
    const auto [language, region] = PickLanguage(DeviceLocale(), *localizationSave);
    Localization::Instance()->SetLocal(language, region);
}

void Game::DefaultStart() {
    // Decided before anything is stamped.
    const bool invite = playerSave->IsDailyChallengeUnlocked() && playerSave->DailyChallengeFreeAvailable() &&
                        playerSave->CheckDailyFreeChallengePopup();
    HideSplash();
    playerSave->Save();
    TaskSequence sequence(this);
    // A plain task, which does not wait for the popup's answer: the main menu is set up while the
    // invitation is pending.
    if (invite)
        sequence.AddTask([this] { InviteToDailyChallenge(); });
    sequence
        .AddTask([] {
            if (Tournament* tournament = CurrentTournament())
                tournament->PlayMainMenu({});
        })
        .Start();
}

void Game::InviteToDailyChallenge() {
    const Handle<PopupDailyChallenge> popup = PopupDailyChallenge::Instance();
    // Without a popup nothing is stamped, so the invitation stays due.
    if (!popup)
        return;
    // Stamped and saved before the popup shows, so an invitation counts as shown even if the game
    // is closed before the answer.
    playerSave->SetDailyChallengeFreePopupAt();
    playerSave->Save();
    popup->ShowPopup(false, invitationDelay);
    // Either answer closes the popup; only a yes goes on to the challenge, and only if the home
    // screen is there.
    popup->SetContinueCallback({popup.Get(), [popup](bool play) {
                                    popup->ClosePopup();
                                    if (const Handle<MenuHome> home = MenuHome::Instance(); play && home)
                                        home->ButtonDailyChallenge();
                                }});
}

// Rounds of 30:20, 10:40 and 25:15 with the multipliers 1, 1 and 2 give 30 + 10 + 50 = 90 against
// 20 + 40 + 30 = 90, which is a win. A save without rounds, 0 against 0, is one too. The casts
// make the products `long long` before they are added up.
Matches::ResultTypes Game::SavedMatchResult(const MatchSave& save) {
    long long player = 0, opponent = 0;
    for (const RoundSave& round : save.Rounds) {
        player += static_cast<long long>(round.Multiplicator) * round.PlayerScore;
        opponent += static_cast<long long>(round.Multiplicator) * round.OpponentScore;
    }
    return player < opponent ? Matches::ResultTypes::Lose : Matches::ResultTypes::Win;
}

void Game::ResumeGame() {
    TaskSequence(this)
        .AddTaskCondition([](TaskCondition& step) {
            if (Tournament* tournament = CurrentTournament())
                tournament->LoadTournamentSave(step.Condition());
        })
        .AddTask([] {
            if (Tournament* tournament = CurrentTournament())
                tournament->SetTournament();
            HideSplash();
        })
        .AddTask([this] {
            Tournament* tournament = CurrentTournament();
            if (!tournament)
                return;
            // A bracket that was saved during its victory plays the victory again.
            if (const Handle<TournamentDefault> bracket = TournamentDefault::Instance();
                bracket && bracket.Get() == tournament && bracket->TournamentCompleted())
                return tournament->MatchCompletedEnd(Matches::ResultTypes::Win);
            const std::optional<MatchSave>& match = inGameSave->matchData;
            // Counts from 0: after round 0 or 1 there is a next round to start, while after round
            // 2 just the result is left to play out. Without a saved match the value is -1, and
            // the tournament goes on by itself, as it does for other numbers.
            const int completed = match ? match->RoundCompleted : -1;
            if (completed == 0 || completed == 1) {
                Matches::Match::LoadMatchSave();
                // Asked for after `LoadMatchSave`, which may leave no current match; the
                // tournament then goes on without one.
                Matches::Match* current = Matches::MatchManager::Instance()->CurrentMatch();
                if (!current)
                    return tournament->PlayTournamentAlreadySet({});
                current->SetTournament(tournament->MatchSeam());
                tournament->PlayMatchResume();
                current->ResumeStartNextRound();
            } else if (completed == 2) {
                // Worked out before the tournament is called and captured by value, so the
                // callback does not need the record, which a video may have rewritten by then.
                const Matches::ResultTypes result = SavedMatchResult(*match);
                tournament->MatchCompletedStart(
                    result, {tournament, [tournament, result] { tournament->MatchCompletedEnd(result); }});
            } else {
                tournament->PlayTournamentAlreadySet({});
            }
        })
        .Start();
}

void Game::OnAdsShowSave(const std::string&) {
    // Cleared first, so nothing of an earlier record mixes with what the tournament writes.
    // Without a tournament an empty record is saved.
    inGameSave->Clear();
    if (Tournament* tournament = CurrentTournament())
        tournament->SaveTournament();
    inGameSave->Save();
}

void Game::OnAdsHideSave(const std::string&, bool) {
    inGameSave->Clear();
    // The cleared record has to be saved as well, or the next start would still find the one
    // written when the video began.
    inGameSave->Save();
}

// The flag is not looked at: the first report starts the facade whatever it says.
void Game::OnMediationInitialized(bool) {
    // The mediation may report more than once; the facade starts once.
    if (std::exchange(mediationHooked, true))
        return;
    Log::Info("LMMediation OnInitialized");
    VorlaAdvertisement& ads = *VorlaAdvertisement::Instance();
    ads.Initialize();
    ads.SetNoAds(true, false);
    // Only a rewarded video writes the record to resume from.
    ads.OnRewardedShow.Add({this, &Game::OnAdsShowSave});
    ads.OnRewardedHide.Add({this, &Game::OnAdsHideSave});
}

} // namespace topsix
