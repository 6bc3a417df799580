#pragma once

#include "engine/core/Callback.h"

#include <functional>
#include <string>

namespace topsix {

struct LMMediationCallbacks;

/// The publisher SDK's advertisements. The show operations report what comes of them through `Callbacks`; the
/// callback passed in is called once when the advertisement is over, with whether it was shown (interstitial) or
/// earned its reward (rewarded). An operation with a unit id first shows that unit, the others the unit of the
/// settings.
namespace LMMediation {

bool IsInterstitialReady();
bool IsRewardedReady();
bool IsBannerReady();
bool IsMrecReady();
bool IsAppOpenReady();
/// Unscaled seconds; -1 before the first.
double TimeSinceLastInterstitial();

void ShowInterstitial(const std::string& placement, Callback<bool> onDisplayed = {});
void ShowInterstitial(const std::string& unitId, const std::string& placement, Callback<bool> onDisplayed);
void ShowRewarded(Callback<bool> onRewarded, const std::string& placement);
void ShowRewarded(const std::string& unitId, Callback<bool> onRewarded, const std::string& placement);
void ShowBanner(const std::string& placement);
void ShowBanner(const std::string& unitId, const std::string& placement);
void HideBanner();
void ShowAppOpen();
void ShowMrec(const std::string& placement);
void HideMrec();
void AddAppOpenCondition(std::function<bool()> condition);

LMMediationCallbacks& Callbacks();

} // namespace LMMediation

} // namespace topsix
