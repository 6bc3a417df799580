#include "match/game/Settings.h"

#include "engine/assets/Checker.h"

#include <algorithm>

namespace topsix {

void Settings::Check(const Checker& check) const {
    check.Required(playerNames);
    check.Required(defaultPlayerName);
    check.Required(idk);
    check.Required(arabicYes);
    check.Required(elementNumericFormat);
    check.NotEmpty(opponentContestantColors);
    check.NotEmpty(defaultChestPrizes);
    check.Between(goodAnswerMinLevenshtein, 0, 1);
    check.Positive(roundDuration);
    check.NotNegative(roundDurationStart);
    for (const std::vector<int>* list : {&animProba, &defaultChestPrizes})
        check.That(std::ranges::all_of(*list, [](int entry) { return entry >= 0; }), *list, "numbers of 0 or more");
    for (const int* amount :
         {&maxTournamentNum, &bestChestPrize, &skinPrice, &tournamentPrizeExtraMoney, &dailyChallengePrize,
          &notifPriceMoney, &dailyChallengeEvery, &dailyChallengePopupEvery, &inGameSaveDuration})
        check.NotNegative(*amount);
}

} // namespace topsix
