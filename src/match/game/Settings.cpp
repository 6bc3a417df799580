/*
 * Validates the tuning values and serves the two that take more than a read: a copy of the avatar
 * template, and an opponent's profile by difficulty.
 */
#include "match/game/Settings.h"

#include "engine/assets/Checker.h"
#include "match/contestants/Contestant.h"
#include "match/opponents/ContestantAi.h"
#include "modes/daily_challenge/DailyChallengeData.h"

#include <algorithm>

namespace topsix {

void Settings::Check(const Checker& check) const {
    check.Required(playerNames);
    check.Required(defaultPlayerName);
    check.Required(idk);
    check.Required(arabicYes);
    check.Required(elementNumericFormat);
    check.That(static_cast<bool>(contestant), contestant, "the template of a contestant");
    check.Required(dailyChallengeData);
    check.NotEmpty(opponentContestantColors);
    check.NotEmpty(defaultChestPrizes);
    check.NotEmpty(contestantAis);
    check.Between(goodAnswerMinLevenshtein, 0, 1);
    check.Positive(roundDuration);
    check.NotNegative(roundDurationStart);
    // An entry of 0 is allowed. An empty `animProba` passes as well, since `all_of` holds for an
    // empty list.
    for (const std::vector<int>* list : {&animProba, &defaultChestPrizes})
        check.That(std::ranges::all_of(*list, [](int entry) { return entry >= 0; }), *list, "numbers of 0 or more");
    for (const int* amount :
         {&maxTournamentNum, &bestChestPrize, &skinPrice, &tournamentPrizeExtraMoney, &dailyChallengePrize,
          &notifPriceMoney, &dailyChallengeEvery, &dailyChallengePopupEvery, &inGameSaveDuration})
        check.NotNegative(*amount);
}

Contestants::Contestant& Settings::InstanciateContestant(Vec3 position, Quat rotation, SceneObject* parent) const {
    Contestants::Contestant& made = *contestant.Instantiate(parent);
    // Set after the parent is known, so that a parent's own offset does not shift the avatar.
    made.GetObject()->SetPosition(position);
    made.GetObject()->SetRotation(rotation);
    return made;
}

const Ref<Contestants::ContestantAi>& Settings::GetContestantAi(int difficulty) const {
    // With 5 profiles, a difficulty of -2 gives entry 0 and one of 9 gives entry 4. `std::clamp`
    // needs an upper bound no lower than 0 here, which is why `Check` wants at least one profile.
    return contestantAis.at(
        static_cast<std::size_t>(std::clamp(difficulty, 0, static_cast<int>(contestantAis.size()) - 1)));
}

} // namespace topsix
