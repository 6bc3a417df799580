/*
 * Checks the format of the event tokens in the settings asset, so that a mistyped token is
 * reported by the asset check and not first noticed as a missing event. It looks at the form alone
 * and cannot tell whether the service knows a token.
 */
#include "services/analytics/AdjustEventTokens.h"

#include "engine/assets/Checker.h"

#include <algorithm>

namespace topsix {

void AdjustEventTokens::Check(const Checker& check) const {
    // Pointers avoid copying the strings. A token added to the class must be added here as well,
    // or it goes unchecked.
    for (const std::string* token : {&retention1,
                                     &retention3,
                                     &retention7,
                                     &firstSessionPlaytime8,
                                     &firstSessionPlaytime10,
                                     &playtime15,
                                     &playtime20,
                                     &firstSessionLevel5,
                                     &firstSessionLevel10,
                                     &level10,
                                     &level20,
                                     &level50,
                                     &level84,
                                     &level100,
                                     &level150,
                                     &level200,
                                     &level250,
                                     &level300,
                                     &level350,
                                     &level400,
                                     &level450,
                                     &level500,
                                     &unlockCharacter,
                                     &rewardedAds10,
                                     &rewardedAds30,
                                     &rewardedImpression,
                                     &firstSessionLtv}) {
        // The length is tested along with the letters, because all_of is true for an empty string.
        // "abc123" passes, while "ABC123" and "abc12" do not.
        const bool wellFormed = token->size() == 6 && std::ranges::all_of(*token, [](char letter) {
                                    return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9');
                                });
        // An empty token is accepted: it means a milestone that is not reported, and
        // SendAdjustEvent skips it.
        check.That(token->empty() || wellFormed, *token, "six lower-case letters and digits");
    }
}

} // namespace topsix
