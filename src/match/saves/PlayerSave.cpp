#include "match/saves/PlayerSave.h"

#include "engine/text/Unicode.h"
#include "framework/core/extensions/Lists.h"
#include "framework/core/utils/Guid.h"
#include "framework/localization/TextTools.h"
#include "framework/localization/elements/ElementString.h"
#include "match/game/Settings.h"
#include "match/saves/LocalTime.h"

namespace topsix {
namespace {

constexpr int guestDigitCount = 4;

} // namespace

void PlayerSave::Load() {
    SaveData::Load();
    key = std::clamp(key, 0, maxKeys);
    GenerateGuessName();
    GenerateId();
}

bool PlayerSave::PlayerNameDefined() const {
    return !Unicode::IsBlank(playerName);
}

void PlayerSave::GenerateGuessName() {
    if (!Unicode::IsBlank(guessName))
        return;
    guessName = FixSerializationIssues(Settings::Instance()->defaultPlayerName->GetCurrent()) + ' ';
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
    AddSaturating(tournamentNum, increment);
    tournamentNum = std::min(tournamentNum, Settings::Instance()->maxTournamentNum);
}

void PlayerSave::SetVictoryLastRound(int result) {
    victoriesLastRounds.push_back(result);
    if (std::ssize(victoriesLastRounds) > rememberedRounds)
        victoriesLastRounds.erase(victoriesLastRounds.begin(), victoriesLastRounds.end() - rememberedRounds);
}

void PlayerSave::IncrementKey(int increment) {
    AddSaturating(key, increment);
    key = std::clamp(key, 0, maxKeys);
}

bool PlayerSave::DailyBonusAvailable() const {
    return TicksSince(lastDailyBonusAt) >= platform::ticksPerDay;
}

void PlayerSave::SetLastDailyBonusAt(std::optional<platform::Ticks> date) {
    lastDailyBonusAt = date.value_or(App().Host().LocalNow());
}

void PlayerSave::SetDailyChallengeFreeAt() {
    dailyChallengeFreeAt = App().Host().LocalNow();
}

platform::Ticks PlayerSave::DailyChallengeFreeAvailableIn() const {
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
    const bool odd = dailyChallengeNotifCount % 2 != 0;
    AddSaturating(dailyChallengeNotifCount, 1);
    return odd;
}

} // namespace topsix
