/*
 * Keeps the player's profile within its limits and answers what depends on the clock. `Load` mends
 * what was read and fills in a missing guest name and identifier, while `UpgradeFromOldSave`
 * copies the legacy profile over the fields. The daily bonus and challenge compare a saved date
 * with the local time through `TicksSince`, so a clock that is set back puts them off.
 */
#include "match/saves/PlayerSave.h"

#include "engine/text/Unicode.h"
#include "framework/core/extensions/Lists.h"
#include "framework/core/utils/Guid.h"
#include "framework/localization/TextTools.h"
#include "framework/localization/elements/ElementString.h"
#include "match/game/Settings.h"
#include "match/legacy/PlayerData.h"
#include "match/saves/LocalTime.h"

namespace topsix {
namespace {

constexpr int guestDigitCount = 4;
/// Part of the name that the legacy profile gave a player who typed none.
constexpr std::string_view legacyGuestMark = "2533";

} // namespace

void PlayerSave::Load() {
    SaveData::Load();
    // The record may hold a number outside 0 to 3, so it is brought into range before the game
    // reads it.
    key = std::clamp(key, 0, maxKeys);
    GenerateGuessName();
    GenerateId();
}

void PlayerSave::UpgradeFromOldSave(const PlayerData& playerData) {
    // The mark counts wherever it stands in the name. The name is then left empty, which makes
    // `PlayerName` fall back on the guest name.
    playerName = playerData.p1Name.find(legacyGuestMark) != std::string::npos ? "" : playerData.p1Name;
    tournamentNum = playerData.tournamentNum;
    seriesNum = playerData.seriesNum;
    const std::vector<int>& victories = playerData.victoriesLastGames;
    // Takes the newest ten at most: of 12 legacy rounds the copy starts at the third, of 4 at the
    // first.
    victoriesLastRounds.assign(victories.end() - std::min(std::ssize(victories), std::ptrdiff_t{rememberedRounds}),
                               victories.end());
    vibration = playerData.vibration;
    currency = playerData.currency;
    key = std::clamp(playerData.keys, 0, maxKeys);
    chestCounter = playerData.chestCounter;
    nextRandomSkinPrice = playerData.randomSkinPrice;
    lastDailyBonusAt = playerData.lastDailyBonusAt;
    sessionCount = 0;
    popupNotificationDisplayed = playerData.notificationAsked;
    isGdprSet = playerData.isGdprSet;
    // Derived from progress: with a legacy tournament number above 0 the rating popup counts as
    // shown.
    ratingPopupDisplayed = playerData.tournamentNum > 0;
    notifRewardId = playerData.notifRewardId;
}

bool PlayerSave::PlayerNameDefined() const {
    return !Unicode::IsBlank(playerName);
}

void PlayerSave::GenerateGuessName() {
    if (!Unicode::IsBlank(guessName))
        return;
    guessName = FixSerializationIssues(Settings::Instance()->defaultPlayerName->GetCurrent()) + ' ';
    // A digit is removed once drawn, so the four differ and none is 0. Drawing index 2 first gives
    // 3 and leaves "12456789".
    std::string digits = "123456789";
    for (int i = 0; i < guestDigitCount; ++i) {
        const int index = RandomIndex(digits);
        guessName += digits[index];
        digits.erase(index, 1);
    }
}

void PlayerSave::GenerateId() {
    if (Unicode::IsBlank(id))
        id = NewGuid();
}

void PlayerSave::IncrementTournamentNum(int increment) {
    // The sum saturates before the cap is applied. Were it to wrap round to a negative number, the
    // cap would let that through.
    AddSaturating(tournamentNum, increment);
    tournamentNum = std::min(tournamentNum, Settings::Instance()->maxTournamentNum);
}

void PlayerSave::SetVictoryLastRound(int result) {
    victoriesLastRounds.push_back(result);
    // Trims from the front, where the oldest are. An eleventh result pushes out one, and a loaded
    // list that has grown to 13 loses three.
    if (std::ssize(victoriesLastRounds) > rememberedRounds)
        victoriesLastRounds.erase(victoriesLastRounds.begin(), victoriesLastRounds.end() - rememberedRounds);
}

void PlayerSave::IncrementKey(int increment) {
    AddSaturating(key, increment);
    // A negative increment takes keys away but stops at 0: 1 key and an increment of -2 leave 0.
    key = std::clamp(key, 0, maxKeys);
}

bool PlayerSave::DailyBonusAvailable() const {
    // A full 24 hours must have passed since the last bonus; a new calendar day is not enough.
    return TicksSince(lastDailyBonusAt) >= platform::ticksPerDay;
}

void PlayerSave::SetLastDailyBonusAt(std::optional<platform::Ticks> date) {
    lastDailyBonusAt = date.value_or(App().Host().LocalNow());
}

void PlayerSave::SetDailyChallengeFreeAt() {
    dailyChallengeFreeAt = App().Host().LocalNow();
}

platform::Ticks PlayerSave::DailyChallengeFreeAvailableIn() const {
    // With a `dailyChallengeEvery` of 60 and 45 minutes gone, 15 minutes are left, in ticks; after
    // 70 minutes it is minus 10.
    return Settings::Instance()->dailyChallengeEvery * platform::ticksPerMinute - TicksSince(dailyChallengeFreeAt);
}

void PlayerSave::SetDailyChallengeFreePopupAt() {
    dailyChallengeFreePopupAt = App().Host().LocalNow();
}

bool PlayerSave::CheckDailyFreeChallengePopup() const {
    return TicksSince(dailyChallengeFreePopupAt) >=
           Settings::Instance()->dailyChallengePopupEvery * platform::ticksPerMinute;
}

bool PlayerSave::CheckDailyChallengeNotif() {
    // Read before the count goes up, so a new profile, at 0, gets false first and true on the
    // second call.
    const bool odd = dailyChallengeNotifCount % 2 != 0;
    AddSaturating(dailyChallengeNotifCount, 1);
    return odd;
}

} // namespace topsix
