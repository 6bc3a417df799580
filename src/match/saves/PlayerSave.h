#pragma once

#include "framework/core/saves/SaveData.h"
#include "framework/core/utils/Saturating.h"
#include "platform/Host.h"

namespace topsix {

class PlayerData;

/// The player's profile: `Game::Player()`. Whoever changes it calls `Save` once the change is complete.
/// Coins and counters stop at the integer's limits. Dates are local time.
class PlayerSave : public SaveData<PlayerSave> {
public:
    static constexpr const char* recordName = "DefaultPlayerSave";
    static constexpr int maxKeys = 3;
    static constexpr int rememberedRounds = 10;
    /// The first random skin costs this, and each one after it so much more.
    static constexpr int randomSkinPriceStep = 200;

    /// Afterwards there is a guest name and an identifier.
    void Load() override;
    /// Whether the legacy profile has been taken over, or found empty.
    bool SaveVersion2() const { return saveVersion2; }
    void SetSaveVersion2() { saveVersion2 = true; }
    /// Takes over the legacy profile's name, progress, coins, keys and flags. The version is left for the migration to
    /// set, once the other records have taken their part.
    void UpgradeFromOldSave(const PlayerData& playerData);

    // Who the player is.
    /// The typed name, or else the guest name.
    const std::string& PlayerName() const { return PlayerNameDefined() ? playerName : guessName; }
    const std::string& RealPlayerName() const { return playerName; }
    bool PlayerNameDefined() const;
    void SetPlayerName(std::string value) { playerName = std::move(value); }
    void ResetPlayerName() { playerName.clear(); }
    const std::string& Id() const { return id; }
    /// Each leaves an existing one alone.
    void GenerateGuessName();
    void GenerateId();

    // Progress. A series is a match.
    int TournamentNum() const { return tournamentNum; }
    /// Stops at `Settings::maxTournamentNum`.
    void IncrementTournamentNum(int increment);
    int SeriesNum() const { return seriesNum; }
    void IncrementSeriesNum(int increment) { AddSaturating(seriesNum, increment); }
    bool IsTutoDone() const { return seriesNum > 0; }
    bool IsTutoPunishmentDone() const { return seriesNum > 1; }
    bool IsTutoHintDone() const { return seriesNum > 1; }
    /// Oldest first: 1 for a round won or tied, 0 for one lost.
    const std::vector<int>& VictoriesLastRounds() const { return victoriesLastRounds; }
    void SetVictoryLastRound(int result);
    void ResetVictoriesLastRounds() { victoriesLastRounds.clear(); }
    int SessionCount() const { return sessionCount; }
    void IncrementSessionCount() { AddSaturating(sessionCount, 1); }
    void SetSessionCount(int value) { sessionCount = value; }

    // Coins, keys and prizes.
    int Currency() const { return currency; }
    /// Negative to spend; the caller checks that there is enough.
    void IncrementCurrency(int increment) { AddSaturating(currency, increment); }
    void ResetCurrency() { currency = 0; }
    int Key() const { return key; }
    void IncrementKey(int increment);
    void ResetKey() { key = 0; }
    int ChestCounter() const { return chestCounter; }
    void IncrementChestCounter(int increment) { AddSaturating(chestCounter, increment); }
    void ResetChestCounter() { chestCounter = 0; }
    int SkinOfferCounter() const { return skinOfferCounter; }
    void IncrementSkinOfferCounter(int increment) { AddSaturating(skinOfferCounter, increment); }
    void ResetSkinOfferCounter() { skinOfferCounter = 0; }
    int NextRandomSkinPrice() const { return nextRandomSkinPrice; }
    void IncreaseNextRandomSkinPrice() { AddSaturating(nextRandomSkinPrice, randomSkinPriceStep); }
    bool DailyBonusAvailable() const;
    /// Now, unless a date is given.
    void SetLastDailyBonusAt(std::optional<platform::Ticks> date = {});
    int NotifRewardId() const { return notifRewardId; }
    void SetNotifRewardId(int value) { notifRewardId = value; }

    // The daily challenge.
    bool IsDailyChallengeUnlocked() const { return tournamentNum > 0; }
    platform::Ticks DailyChallengeFreeAt() const { return dailyChallengeFreeAt; }
    void SetDailyChallengeFreeAt();
    /// Negative once the free challenge is due.
    platform::Ticks DailyChallengeFreeAvailableIn() const;
    /// True already when less than a minute remains.
    bool DailyChallengeFreeAvailable() const { return DailyChallengeFreeAvailableIn() < platform::ticksPerMinute; }
    platform::Ticks DailyChallengeFreePopupAt() const { return dailyChallengeFreePopupAt; }
    void SetDailyChallengeFreePopupAt();
    /// Whether the last invitation is long enough ago for another.
    bool CheckDailyFreeChallengePopup() const;
    /// False and true in turn, from call to call.
    bool CheckDailyChallengeNotif();
    int NumberOfDailyChallengeStarted() const { return numberOfDailyChallengeStarted; }
    int NumberOfDailyChallengeCompletedWin() const { return numberOfDailyChallengeCompletedWin; }
    int NumberOfDailyChallengeCompletedLose() const { return numberOfDailyChallengeCompletedLose; }
    void IncrementNumberOfDailyChallengeStarted(int value) { AddSaturating(numberOfDailyChallengeStarted, value); }
    void IncrementNumberOfDailyChallengeCompletedWin(int value) {
        AddSaturating(numberOfDailyChallengeCompletedWin, value);
    }
    void IncrementNumberOfDailyChallengeCompletedLose(int value) {
        AddSaturating(numberOfDailyChallengeCompletedLose, value);
    }

    // Switches, and things that happen once.
    bool Vibration() const { return vibration; }
    void SetVibration(bool value) { vibration = value; }
    void ResetVibration() { vibration = true; }
    bool PopupNotificationDisplayed() const { return popupNotificationDisplayed; }
    void SetPopupNotificationDisplayed(bool value) { popupNotificationDisplayed = value; }
    bool RatingPopupDisplayed() const { return ratingPopupDisplayed; }
    void SetRatingPopupDisplayed(bool status) { ratingPopupDisplayed = status; }
    bool IsGdprSet() const { return isGdprSet; }
    void SetIsGdprSet(bool status) { isGdprSet = status; }
    bool GdprEventSend() const { return gdprEventSend; }
    void SetGdprEventSend() { gdprEventSend = true; }
    bool OguryDebugEvent() const { return oguryDebugEvent; }
    void SetOguryDebugEvent(bool status) { oguryDebugEvent = status; }

private:
    bool saveVersion2 = false;
    std::string guessName;
    std::string playerName;
    std::string id;
    int tournamentNum = 0;
    int seriesNum = 0;
    std::vector<int> victoriesLastRounds;
    bool vibration = true;
    int currency = 0;
    int key = 0;
    int chestCounter = 0;
    int skinOfferCounter = 0;
    int nextRandomSkinPrice = randomSkinPriceStep;
    platform::Ticks lastDailyBonusAt = 0;
    int sessionCount = 0;
    bool popupNotificationDisplayed = false;
    bool isGdprSet = false;
    bool gdprEventSend = false;
    bool oguryDebugEvent = false;
    bool ratingPopupDisplayed = false;
    int notifRewardId = -99;
    platform::Ticks dailyChallengeFreeAt = -1;
    platform::Ticks dailyChallengeFreePopupAt = -1;
    int numberOfDailyChallengeStarted = 0;
    int numberOfDailyChallengeCompletedWin = 0;
    int numberOfDailyChallengeCompletedLose = 0;
    int dailyChallengeNotifCount = 0;

    REFLECT(PlayerSave, SaveData,
            FIELDS(saveVersion2, guessName, playerName, id, tournamentNum, seriesNum, victoriesLastRounds, vibration,
                   currency, key, chestCounter, skinOfferCounter, nextRandomSkinPrice, lastDailyBonusAt, sessionCount,
                   popupNotificationDisplayed, isGdprSet, gdprEventSend, oguryDebugEvent, ratingPopupDisplayed,
                   notifRewardId, dailyChallengeFreeAt, dailyChallengeFreePopupAt, numberOfDailyChallengeStarted,
                   numberOfDailyChallengeCompletedWin, numberOfDailyChallengeCompletedLose, dailyChallengeNotifCount))
};

} // namespace topsix
