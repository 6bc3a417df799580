/*
 * Holds the tokens as plain data, one string per milestone, which AdjustEventHelper reads when it
 * builds an event.
 */
#pragma once

#include "framework/core/singletons/SingletonAsset.h"

namespace topsix {

/// The attribution service's event tokens of the game's milestones, six lower-case letters and digits each.
class AdjustEventTokens : public SingletonAsset<AdjustEventTokens> {
public:
    static constexpr const char* filename = "settings/AdjustEventTokens";

    // Public and of one type because the helper selects a token by pointer to member; a field of
    // another type could not be passed to its Token function.
    std::string retention1, retention3, retention7;
    std::string firstSessionPlaytime8, firstSessionPlaytime10, playtime15, playtime20;
    std::string firstSessionLevel5, firstSessionLevel10;
    std::string level10, level20, level50, level84, level100, level150, level200, level250, level300, level350,
        level400, level450, level500;
    std::string unlockCharacter, rewardedAds10, rewardedAds30, rewardedImpression, firstSessionLtv;

    void Check(const Checker& check) const;

    // A new token belongs in this list as well as in the one that Check walks through.
    REFLECT(AdjustEventTokens, Asset,
            FIELDS(retention1, retention3, retention7, firstSessionPlaytime8, firstSessionPlaytime10, playtime15,
                   playtime20, firstSessionLevel5, firstSessionLevel10, level10, level20, level50, level84, level100,
                   level150, level200, level250, level300, level350, level400, level450, level500, unlockCharacter,
                   rewardedAds10, rewardedAds30, rewardedImpression, firstSessionLtv))
};

} // namespace topsix
