#pragma once

#include "framework/core/saves/SaveData.h"

namespace topsix {

/// How many advertisements the player has watched, and what they earned, in US dollars. The increments add without
/// saving; the facade saves.
class VorlaAdvertisementSave : public SaveData<VorlaAdvertisementSave> {
public:
    static constexpr const char* recordName = "VorlaAdvertisementSave";

    int InterstitialWatched() const { return interstitialWatched; }
    int RewardedWatched() const { return rewardedWatched; }
    float Ltv() const { return ltv; }

    void IncrementInterstitialWatched(int count) { interstitialWatched += count; }
    void IncrementRewardedWatched(int count) { rewardedWatched += count; }
    void IncrementLtv(float value) { ltv += value; }

private:
    int interstitialWatched = 0;
    int rewardedWatched = 0;
    float ltv = 0;

    REFLECT(VorlaAdvertisementSave, SaveData, FIELDS(interstitialWatched, rewardedWatched, ltv))
};

} // namespace topsix
