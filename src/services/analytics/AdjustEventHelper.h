#pragma once

#include "framework/core/singletons/Singleton.h"
#include "services/analytics/AdjustEventSave.h"

namespace topsix {

/// Reports a new player's milestones to the attribution SDK, as bare events named by the tokens of
/// `AdjustEventTokens`. Most are sent once per installation; a token counts as sent from the moment it is handed
/// over, even if the SDK never gets ready. Those marked "valid user" need a player seen in a first session, and
/// those of the first session a run that began with at most one series played.
class AdjustEventHelper : public Singleton<AdjustEventHelper> {
public:
    /// Samples of the play time are taken this far apart.
    static constexpr float playtimeSamplePeriod = 50;
    /// The revenue of a first session above which it is reported, in US dollars.
    static constexpr float firstSessionLtvThreshold = 0.31f;

    /// Once, after the start-up has counted the session.
    void Initialize();
    void SendAdjustEvent(const std::string& token, bool multiple);

    void EventRetention1();
    void EventRetention3();
    void EventRetention7();
    void EventFirstSessionPlaytime8();
    void EventFirstSessionPlaytime10();
    void EventPlaytime15();
    void EventPlaytime20();
    void EventFirstSessionLevel5();
    void EventFirstSessionLevel10();
    void EventLevel10();
    void EventLevel20();
    void EventLevel50();
    void EventLevel84();
    void EventLevel100();
    void EventLevel150();
    void EventLevel200();
    void EventLevel250();
    void EventLevel300();
    void EventLevel350();
    void EventLevel400();
    void EventLevel450();
    void EventLevel500();
    /// The milestones of a count of completed questions, for the count just reached.
    void EventQuestionsCompleted(int count);
    void EventUnlockCharacter();
    void EventRewardedAds10();
    void EventRewardedAds30();
    void EventRewardedImpression();
    void CheckLtv(float ltv);

    /// Null before `Initialize`.
    AdjustEventSave* GetAdjustEventSave() const { return adjustEventSave.get(); }
    bool IsFirstSession() const { return isFirstSession; }

private:
    void OnFrame() override;
    void Once(const std::string& token, bool condition = true);
    bool ValidUser() const { return adjustEventSave && adjustEventSave->IsValidUser(); }
    static platform::Ticks TodayUtc();

    Ref<AdjustEventSave> adjustEventSave;
    bool isFirstSession = false;
    float lastSessionTimeSpanUpdate = 0;
    float deltaSessionTimeSpanUpdate = 0;

    REFLECT(AdjustEventHelper, Singleton)
};

} // namespace topsix
