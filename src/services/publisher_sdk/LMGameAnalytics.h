#pragma once

#include "services/publisher_sdk/LMAnalyticsEvents.h"
#include "services/publisher_sdk/LMModuleSettings.h"
#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

namespace topsix {

/// The keys of the second analytics SDK, by platform; empty in the repository.
class LMGameAnalyticsSettings : public LMModuleSettingsAbstract<LMGameAnalyticsSettings> {
public:
    static constexpr const char* resourcePath = "Lumaro/LMGameAnalyticsSettings";

    std::string gameAnalyticsIosGameKey, gameAnalyticsIosSecretKey;
    std::string gameAnalyticsAndroidGameKey, gameAnalyticsAndroidSecretKey;

    REFLECT(LMGameAnalyticsSettings, LMModuleSettings,
            FIELDS(gameAnalyticsIosGameKey, gameAnalyticsIosSecretKey, gameAnalyticsAndroidGameKey,
                   gameAnalyticsAndroidSecretKey))
};

/// The publisher SDK's module of the second analytics SDK, which gets the same design and progression events as the
/// first. It starts with the other analytics modules, but only where the scenes hold it; this game's do not.
class LMGameAnalytics : public LMSingleton<LMGameAnalytics>, public LMModuleTemplate {
public:
    LMGameAnalytics() : LMModuleTemplate("GameAnalytics", "LMGameAnalytics") {}

    /// "ND" for an empty text, else the text with every space made "_".
    static std::string ValidString(std::string text);

    /// A second call only warns.
    void Start();

protected:
    bool LogsEnabled() const override { return LMGameAnalyticsSettings::settings().logs; }

private:
    void OnDesignEvent(const LMDesignEvent& event);
    void OnProgressionEvent(const LMProgressionEvent& event);

    bool started = false;

    REFLECT(LMGameAnalytics, Singleton)
};

} // namespace topsix
