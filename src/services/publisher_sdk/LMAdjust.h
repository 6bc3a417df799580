#pragma once

#include "services/publisher_sdk/LMMMPManager.h"
#include "services/publisher_sdk/LMModuleChild.h"
#include "services/publisher_sdk/LMModuleSettings.h"

namespace topsix {

struct LMAdInfo;

/// The attribution SDK's app token, and the tokens of the publisher's own milestones: returns on days 1, 3, 5 and 7,
/// impressions, and counts of rewarded videos within a run.
class LMAdjustSettings : public LMModuleSettingsAbstract<LMAdjustSettings> {
public:
    static constexpr const char* resourcePath = "Lumaro/LMAdjustSettings";

    std::string AppToken;
    /// The attribution SDK's log level, by its name.
    std::string logLevel = "Info";
    bool sendInBackground = false;
    /// Not wired: deferred deep links are not followed.
    bool setLaunchDeferredDeeplink = false;
    std::string AdjustEventInterID, AdjustEventRewardedID;
    std::string AdjustTokenRet1, AdjustTokenRet3, AdjustTokenRet5, AdjustTokenRet7;
    int nbRV1 = 0, nbRV2 = 0, nbRV3 = 0, nbRV4 = 0, nbRV5 = 0;
    std::string nbRV1Token, nbRV2Token, nbRV3Token, nbRV4Token, nbRV5Token;

    REFLECT(LMAdjustSettings, LMModuleSettings,
            FIELDS(AppToken, logLevel, sendInBackground, setLaunchDeferredDeeplink, AdjustEventInterID,
                   AdjustEventRewardedID, AdjustTokenRet1, AdjustTokenRet3, AdjustTokenRet5, AdjustTokenRet7, nbRV1,
                   nbRV1Token, nbRV2, nbRV2Token, nbRV3, nbRV3Token, nbRV4, nbRV4Token, nbRV5, nbRV5Token))
};

/// The module of the attribution SDK, a child of the attribution manager, which starts it once the consent flow has
/// ended. It hands the SDK the player's consent and reports the publisher's milestones and the revenue of every
/// advertisement; the game's own milestones wait for its report.
class LMAdjust : public LMModuleChild<LMAdjust, LMMMPManager> {
public:
    LMAdjust() : LMModuleChild("Adjust", "LMAdjust") {}

    /// Registers the remote defaults and listens to the mediation's impressions. Only the first call counts.
    void SetUp();

    int NbSessionToday() const { return nbSessionToday; }

protected:
    void OnParentInitialization() override { Start(); }
    bool LogsEnabled() const override { return LMAdjustSettings::settings().logs; }

private:
    void Start();
    void TrackRetention();
    void ReadRevenueSettings();
    void OnImpression(const std::string& format, const LMAdInfo& info);
    void TrackRevenue(const LMAdInfo& info);

    bool setUp = false;
    bool started = false;
    int nbSessionToday = 0;
    int revenueEventCounter = 0;
    double revenuAmountCounter = 0;
    int revenueEventFrequency = 1;
    double revenueAmountMultiplier = 1;
    double revenueAmountIncrementer = 0;

    REFLECT(LMAdjust, Singleton)
};

} // namespace topsix
