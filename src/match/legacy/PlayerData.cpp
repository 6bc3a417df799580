/*
 * Changes the fields of the legacy profile under a few common rules. Counters are added to with
 * `AddSaturating`, and the helpers at the top ignore an index that lies outside its list. A reset
 * copies a default profile through `PlayerDataToSave`, then sets up the lists again.
 */
#include "match/legacy/PlayerData.h"

#include "framework/core/utils/Saturating.h"
#include "match/legacy/PlayerDataToSave.h"

#include <fmt/core.h>

#include <array>

namespace topsix {
namespace {

void AddOneAt(std::vector<int>& list, int index) {
    if (index >= 0 && index < std::ssize(list))
        AddSaturating(list[index], 1);
}

void SetAt(std::vector<bool>& list, bool value, int index) {
    if (index >= 0 && index < std::ssize(list))
        list[index] = value;
}

void SetScore(std::vector<int>& scores, int round, int score) {
    // Rounds count from 1, so in a fresh list round 3 writes the last of the three entries, while
    // rounds 0 and 4 change nothing.
    if (scores.empty())
        scores.assign(3, 0);
    if (round >= 1 && round <= std::ssize(scores))
        scores[round - 1] = score;
}

} // namespace

void PlayerData::ClearPlayerData() {
    // Goes first, so that the copy cannot undo the lists that the calls after it set up.
    PlayerDataToSave::From(PlayerData()).CopyTo(*this);
    VictoryLastGamesInit();
    ScoreP1Init();
    ScoreP2Init();
    OwnedPiecesInit();
}

void PlayerData::CreateQuestionTracking() {
    // Cleared first, so that a repeated call does not double the entries, whose ids run from
    // "0000" to "0999".
    questionsTracking.clear();
    for (int i = 0; i < 1000; ++i)
        questionsTracking.push_back({fmt::format("{:04}", i), 1, false});
}

void PlayerData::IncrementQuestionCounter() {
    AddSaturating(questionCounter, 1);
}

void PlayerData::IncrementSeries() {
    AddSaturating(seriesNum, 1);
}

void PlayerData::IncrementChestCounter() {
    AddSaturating(chestCounter, 1);
}

void PlayerData::IncrementCurrency(int value) {
    AddSaturating(currency, value);
}

void PlayerData::AddKeys(int value) {
    AddSaturating(keys, value);
    // The sum saturates before it is clamped, so a huge `value` ends at `maxKeys` and a negative
    // one stops at 0.
    keys = std::clamp(keys, 0, maxKeys);
}

void PlayerData::IncreaseRandomSkinPrice() {
    AddSaturating(randomSkinPrice, randomSkinPriceStep);
}

void PlayerData::QuestionsTrackingAdd(const std::string& id, int value) {
    const auto tracked = std::ranges::find(questionsTracking, id, &QuestionTracking::id);
    if (tracked != questionsTracking.end())
        AddSaturating(tracked->played, 1);
    else
        questionsTracking.push_back({id, value, true});
}

void PlayerData::VictoryResult(int result) {
    // Erasing the first entry needs one to be there. Dropping one at the front for each one added
    // at the back keeps the length constant, oldest first.
    if (victoriesLastGames.empty())
        VictoryLastGamesInit();
    victoriesLastGames.erase(victoriesLastGames.begin());
    victoriesLastGames.push_back(result);
}

void PlayerData::ScoreP1Update(int round, int score) {
    SetScore(scoreP1, round, score);
}

void PlayerData::ScoreP2Update(int round, int score) {
    SetScore(scoreP2, round, score);
}

void PlayerData::SetOwnedSkins(bool value, int index) {
    SetAt(ownedSkins, value, index);
}

void PlayerData::SetOwnedScenery(bool value, int index) {
    SetAt(ownedScenery, value, index);
}

void PlayerData::IncrementShownSkins(int index) {
    AddOneAt(shownSkins, index);
}

void PlayerData::IncrementOwnedPieces(int id) {
    AddOneAt(ownedPieces, id);
}

void PlayerData::OwnAllPieces(int) {
    constexpr std::array pieces = {2, 4, 9, 16};
    // Only ever grows the list: entries after the fourth keep their values.
    if (ownedPieces.size() < pieces.size())
        ownedPieces.resize(pieces.size());
    std::ranges::copy(pieces, ownedPieces.begin());
}

void PlayerData::SetSwitch(bool& legacySwitch, int value) {
    // Any number but 0 and 1 leaves the switch as it was.
    if (value == 0 || value == 1)
        legacySwitch = value == 1;
}

void PlayerData::SetFeaturesRollback(int value) {
    // Every call sets all four, so at most one is on afterwards: 3 turns on
    // `rewardedPunishmentRollback` and clears the rest, and 0 or 2 clears them all.
    chestRollback = value == 1;
    rewardedPunishmentRollback = value == 3;
    shopRollback = value == 4;
    fullRollback = value == 5;
}

} // namespace topsix
