/*
 * Turns progress in the game into attribution events. The event methods pair a token with a
 * condition and pass through Once to SendAdjustEvent, which filters out empty and already sent
 * tokens and waits for the SDK. Initialize must run first: it loads the save that once-only events
 * are checked against, decides whether this is a first session and reports retention. After that
 * OnFrame adds up the play time, while the remaining milestones come from calls by the game.
 */
#include "services/analytics/AdjustEventHelper.h"

#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "services/analytics/AdjustEventTokens.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/sdk/VorlaSdk.h"
#include "services/vendors/adjust/AdjustSdk.h"

namespace topsix {
namespace {

/// Empty without the settings.
std::string Token(std::string AdjustEventTokens::*field) {
    const Handle<AdjustEventTokens> tokens = AdjustEventTokens::Instance();
    return tokens ? (*tokens).*field : std::string();
}

} // namespace

// Cuts the time of day off by removing the remainder of a day: 3.4 days' worth of ticks becomes 3.
// Both ends of the retention count are cut this way, so it counts calendar days in UTC and not
// spans of 24 hours.
platform::Ticks AdjustEventHelper::TodayUtc() {
    const platform::Ticks now = App().Host().UtcNow();
    return now - now % platform::ticksPerDay;
}

void AdjustEventHelper::Initialize() {
    adjustEventSave = AdjustEventSave::CreateAndLoad(AdjustEventSave::recordName);
    const Handle<Game> game = Game::Existing();
    // Without a game or its save the count is 0, which is treated as a first session.
    const int seriesNum = game && game->playerSave ? game->playerSave->SeriesNum() : 0;
    if (seriesNum <= 1) {
        isFirstSession = true;
        adjustEventSave->SetIsValidUser();
        // Several runs may still pass this test, but the save keeps the first day it was given.
        adjustEventSave->SetFirstOpenTick(TodayUtc());
        adjustEventSave->Save();
    }
    // The match is exact. For a first opening on day 100, a run on day 103 reports the third day,
    // while runs on days 102 and 104 report nothing. The day of the first opening gives 0 and is
    // not reported either.
    switch (adjustEventSave->FirstOpenSince(TodayUtc())) {
    case 1: EventRetention1(); break;
    case 3: EventRetention3(); break;
    case 7: EventRetention7(); break;
    default: break;
    }
}

void AdjustEventHelper::SendAdjustEvent(const std::string& token, bool multiple) {
    // A milestone without a token is not reported.
    if (token.empty())
        return;
    if (!multiple) {
        // Sent events are recognized by their token text, so two milestones given the same token
        // would count as one. Before Initialize there is no save to check against, and the event
        // is dropped without being recorded.
        if (!adjustEventSave || adjustEventSave->CheckToken(token))
            return;
        // Recorded and saved before the hand-over, so a run that ends in between cannot report the
        // milestone twice.
        adjustEventSave->AddToken(token);
        adjustEventSave->Save();
    }
    const Handle<VorlaSdk> sdks = VorlaSdk::Instance();
    if (!sdks)
        return;
    // The callback may run much later, so it holds its own copy of the token and nothing of this
    // object.
    sdks->Adjust().WhenInitialized(Callback<>::Unowned([token] {
        AdjustSdk::Get().TrackEvent(AdjustSdk::Event{token, {}, {}});
    }));
}

// A false condition returns before the token is recorded, so the milestone stays open for a later
// call.
void AdjustEventHelper::Once(const std::string& token, bool condition) {
    if (condition)
        SendAdjustEvent(token, false);
}

void AdjustEventHelper::OnFrame() {
    const Handle<VorlaAnalytics> analytics = VorlaAnalytics::Instance();
    if (!adjustEventSave || !analytics)
        return;
    const float sessionTime = analytics->SessionTimeSpan();
    // A new session starts its clock again from 0: its time counts from there, not from where the last one stopped.
    if (sessionTime < lastSessionTimeSpanUpdate)
        lastSessionTimeSpanUpdate = 0;
    deltaSessionTimeSpanUpdate = sessionTime - lastSessionTimeSpanUpdate;
    // Sampling limits the save to about one write per period instead of one per frame. A rest
    // shorter than the period is lost when the session's clock starts again.
    if (deltaSessionTimeSpanUpdate < playtimeSamplePeriod)
        return;
    lastSessionTimeSpanUpdate = sessionTime;
    adjustEventSave->IncrementPlaytime(deltaSessionTimeSpanUpdate);
    adjustEventSave->Save();
    // The period must stay below 60 seconds, or a sample could step over a whole minute. Samples
    // at 450, 500, 550 and 600 seconds give minutes 7, 8, 9 and 10. Two samples can also share a
    // minute, such as 480 and 530, and Once drops the second.
    switch (adjustEventSave->PlaytimeMin()) {
    case 8: EventFirstSessionPlaytime8(); break;
    case 10: EventFirstSessionPlaytime10(); break;
    case 15: EventPlaytime15(); break;
    case 20: EventPlaytime20(); break;
    default: break;
    }
}

void AdjustEventHelper::EventRetention1() {
    Once(Token(&AdjustEventTokens::retention1), ValidUser());
}
void AdjustEventHelper::EventRetention3() {
    Once(Token(&AdjustEventTokens::retention3), ValidUser());
}
void AdjustEventHelper::EventRetention7() {
    Once(Token(&AdjustEventTokens::retention7), ValidUser());
}
// The play time is the saved total over all runs, while isFirstSession belongs to the current run,
// so both must fit at the same moment.
void AdjustEventHelper::EventFirstSessionPlaytime8() {
    Once(Token(&AdjustEventTokens::firstSessionPlaytime8), isFirstSession);
}
void AdjustEventHelper::EventFirstSessionPlaytime10() {
    Once(Token(&AdjustEventTokens::firstSessionPlaytime10), isFirstSession);
}
void AdjustEventHelper::EventPlaytime15() {
    Once(Token(&AdjustEventTokens::playtime15), ValidUser());
}
void AdjustEventHelper::EventPlaytime20() {
    Once(Token(&AdjustEventTokens::playtime20), ValidUser());
}
void AdjustEventHelper::EventFirstSessionLevel5() {
    Once(Token(&AdjustEventTokens::firstSessionLevel5), isFirstSession);
}
void AdjustEventHelper::EventFirstSessionLevel10() {
    Once(Token(&AdjustEventTokens::firstSessionLevel10), isFirstSession);
}
// The plain level milestones carry no condition, so players who are not marked valid report them
// too.
void AdjustEventHelper::EventLevel10() {
    Once(Token(&AdjustEventTokens::level10));
}
void AdjustEventHelper::EventLevel20() {
    Once(Token(&AdjustEventTokens::level20));
}
void AdjustEventHelper::EventLevel50() {
    Once(Token(&AdjustEventTokens::level50));
}
void AdjustEventHelper::EventLevel84() {
    Once(Token(&AdjustEventTokens::level84));
}
void AdjustEventHelper::EventLevel100() {
    Once(Token(&AdjustEventTokens::level100));
}
void AdjustEventHelper::EventLevel150() {
    Once(Token(&AdjustEventTokens::level150));
}
void AdjustEventHelper::EventLevel200() {
    Once(Token(&AdjustEventTokens::level200));
}
void AdjustEventHelper::EventLevel250() {
    Once(Token(&AdjustEventTokens::level250));
}
void AdjustEventHelper::EventLevel300() {
    Once(Token(&AdjustEventTokens::level300));
}
void AdjustEventHelper::EventLevel350() {
    Once(Token(&AdjustEventTokens::level350));
}
void AdjustEventHelper::EventLevel400() {
    Once(Token(&AdjustEventTokens::level400));
}
void AdjustEventHelper::EventLevel450() {
    Once(Token(&AdjustEventTokens::level450));
}
void AdjustEventHelper::EventLevel500() {
    Once(Token(&AdjustEventTokens::level500));
}

// Compares for equality and does not catch up: a count of 12 sends nothing, and a jump from 9 to
// 11 misses the milestones of 10. The caller has to pass each count as it is reached.
void AdjustEventHelper::EventQuestionsCompleted(int count) {
    using Milestone = void (AdjustEventHelper::*)();
    // A count may appear more than once, and the loop runs to the end for that reason: 10 calls
    // both the first-session milestone and the general one.
    static constexpr std::pair<int, Milestone> milestones[] = {
        {5, &AdjustEventHelper::EventFirstSessionLevel5}, {10, &AdjustEventHelper::EventFirstSessionLevel10},
        {10, &AdjustEventHelper::EventLevel10},           {20, &AdjustEventHelper::EventLevel20},
        {50, &AdjustEventHelper::EventLevel50},           {84, &AdjustEventHelper::EventLevel84},
        {100, &AdjustEventHelper::EventLevel100},         {150, &AdjustEventHelper::EventLevel150},
        {200, &AdjustEventHelper::EventLevel200},         {250, &AdjustEventHelper::EventLevel250},
        {300, &AdjustEventHelper::EventLevel300},         {350, &AdjustEventHelper::EventLevel350},
        {400, &AdjustEventHelper::EventLevel400},         {450, &AdjustEventHelper::EventLevel450},
        {500, &AdjustEventHelper::EventLevel500}};
    for (const auto& [at, milestone] : milestones)
        if (at == count)
            (this->*milestone)();
}

void AdjustEventHelper::EventUnlockCharacter() {
    Once(Token(&AdjustEventTokens::unlockCharacter), ValidUser());
}
void AdjustEventHelper::EventRewardedAds10() {
    Once(Token(&AdjustEventTokens::rewardedAds10), ValidUser());
}
void AdjustEventHelper::EventRewardedAds30() {
    Once(Token(&AdjustEventTokens::rewardedAds30), ValidUser());
}
// Repeats on purpose: passing true skips the check and the recording of sent tokens, so each
// impression is reported.
void AdjustEventHelper::EventRewardedImpression() {
    SendAdjustEvent(Token(&AdjustEventTokens::rewardedImpression), true);
}

// Can be called again with each new total, as Once lets the token through a single time. The
// threshold itself is not enough: 0.31 sends nothing, 0.32 does.
void AdjustEventHelper::CheckLtv(float ltv) {
    Once(Token(&AdjustEventTokens::firstSessionLtv), isFirstSession && ltv > firstSessionLtvThreshold);
}

} // namespace topsix
