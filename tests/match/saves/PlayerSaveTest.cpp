/*
 * Checks the player's saved record: the guest name and id, the bounds of the counters, the recent
 * rounds, the daily timers and the tutorial flags. The tests change the record through Player()
 * and read it back, in some cases after Restart, which loads it again from the host's files. Time
 * comes from the host's clock, so a test moves utcNow instead of waiting.
 */
#include "match/saves/PlayerSave.h"

#include "framework/core/saves/HexText.h"
#include "framework/core/saves/SaveUtility.h"
#include "framework/localization/elements/ElementString.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <set>

namespace topsix {
namespace {

using testing::ElementsAre;

class PlayerSaveTest : public GameTest {
protected:
    /// Puts the record on the disk as an older build might have written it.
    void StoreRecord(const std::string& json) {
        // Pending writes have to end first, or one of them could land after Replace and overwrite
        // the text put there.
        SaveUtility::FinishWrites();
        // Both the file name and the content are stored as hex text, so plain JSON has to be
        // converted before it can be read back as a record.
        host.DataFiles().Replace(ConvertAsciiToHex(PlayerSave::recordName) + ".vorlasave", ConvertAsciiToHex(json));
    }

    static constexpr platform::Ticks minute = platform::ticksPerMinute;
};

TEST_F(PlayerSaveTest, GivesANewPlayerAGuestNameOfFourDifferentDigitsAndAnId) {
    const std::string stem = Settings::Instance()->defaultPlayerName->GetCurrent() + ' ';
    const std::string name = Player().PlayerName();
    ASSERT_TRUE(name.starts_with(stem)) << name;
    const std::string digits = name.substr(stem.size());
    EXPECT_EQ(digits.size(), 4u);
    // A set drops duplicates, so four entries left from four characters means that no digit
    // repeats. The next check also rules out zero.
    EXPECT_EQ(std::set<char>(digits.begin(), digits.end()).size(), 4u);
    EXPECT_EQ(digits.find_first_not_of("123456789"), std::string::npos);
    EXPECT_THAT(Player().Id(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));

    // Both are kept, and a name of spaces is none.
    const std::string id = Player().Id();
    // The blank name is saved and survives the restart as "not defined", while PlayerName goes on
    // giving the same guest name rather than drawing a new one.
    Player().SetPlayerName("   ");
    Player().Save();
    Restart();
    EXPECT_EQ(Player().PlayerName(), name);
    EXPECT_EQ(Player().Id(), id);
    EXPECT_FALSE(Player().PlayerNameDefined());
}

TEST_F(PlayerSaveTest, KeepsKeysAndCountersInTheirBounds) {
    // Keys stay within 0 and 3: 2 - 5 ends at 0, and 0 plus the largest int ends at 3.
    const struct {
        int keys, increment, expected;
    } cases[] = {{3, 1, 3}, {2, -5, 0}, {1, 1, 2}, {0, std::numeric_limits<int>::max(), 3}};
    for (const auto& [keys, increment, expected] : cases) {
        Player().ResetKey();
        Player().IncrementKey(keys);
        Player().IncrementKey(increment);
        EXPECT_EQ(Player().Key(), expected) << keys << " + " << increment;
    }

    Player().IncrementCurrency(std::numeric_limits<int>::max());
    // At the largest int one more must leave the value there, since signed overflow would be
    // undefined behaviour. The lower end is checked in the same way after the reset.
    Player().IncrementCurrency(1);
    EXPECT_EQ(Player().Currency(), std::numeric_limits<int>::max());
    Player().ResetCurrency();
    Player().IncrementCurrency(std::numeric_limits<int>::min());
    Player().IncrementCurrency(-1);
    EXPECT_EQ(Player().Currency(), std::numeric_limits<int>::min());

    const int maxTournament = Settings::Instance()->maxTournamentNum;
    Player().IncrementTournamentNum(maxTournament);
    Player().IncrementTournamentNum(1);
    EXPECT_EQ(Player().TournamentNum(), maxTournament);
    // From the upper bound, going down by twice the bound lands exactly on its negative, so the
    // number is allowed below zero.
    Player().IncrementTournamentNum(-2 * maxTournament);
    EXPECT_EQ(Player().TournamentNum(), -maxTournament);

    // Keys are brought into bounds from any file.
    StoreRecord(R"({"key": 9, "currency": 12})");
    Restart();
    EXPECT_EQ(Player().Key(), 3);
    EXPECT_EQ(Player().Currency(), 12);
}

TEST_F(PlayerSaveTest, RemembersTheLastTenRounds) {
    // Rounds 0 to 10 store 0, 1, 0 and so on up to 0. The eleventh pushes out the first, which
    // leaves rounds 1 to 10, oldest first, starting with 1.
    for (int round = 0; round < 11; ++round)
        Player().SetVictoryLastRound(round % 2);
    EXPECT_THAT(Player().VictoriesLastRounds(), ElementsAre(1, 0, 1, 0, 1, 0, 1, 0, 1, 0));
}

TEST_F(PlayerSaveTest, TellsWhenTheDailyBonusAndChallengeAreDue) {
    EXPECT_TRUE(Player().DailyBonusAvailable());
    // The last bonus lies 23 hours and 59 minutes back, one minute short of due; a full day back
    // is enough.
    Player().SetLastDailyBonusAt(host.LocalNow() - platform::ticksPerDay + minute);
    EXPECT_FALSE(Player().DailyBonusAvailable());
    Player().SetLastDailyBonusAt(host.LocalNow() - platform::ticksPerDay);
    EXPECT_TRUE(Player().DailyBonusAvailable());

    EXPECT_TRUE(Player().DailyChallengeFreeAvailable());
    Player().SetDailyChallengeFreeAt();
    EXPECT_FALSE(Player().DailyChallengeFreeAvailable());
    const platform::Ticks every = Settings::Instance()->dailyChallengeEvery * minute;
    host.utcNow += every - minute;
    EXPECT_FALSE(Player().DailyChallengeFreeAvailable());
    // The free challenge is refused a whole minute early but granted half a minute early, so the
    // limit is not exact to the tick.
    host.utcNow += minute / 2;
    EXPECT_TRUE(Player().DailyChallengeFreeAvailable());

    EXPECT_TRUE(Player().CheckDailyFreeChallengePopup());
    Player().SetDailyChallengeFreePopupAt();
    // Unlike the challenge itself, the popup is exact: one tick short of its interval it is still
    // held back.
    host.utcNow += Settings::Instance()->dailyChallengePopupEvery * minute - 1;
    EXPECT_FALSE(Player().CheckDailyFreeChallengePopup());
    host.utcNow += 1;
    EXPECT_TRUE(Player().CheckDailyFreeChallengePopup());

    // Three equal calls with nothing between them give false, true, false, so the check itself
    // changes state and an extra call would shift the results.
    EXPECT_FALSE(Player().CheckDailyChallengeNotif());
    EXPECT_TRUE(Player().CheckDailyChallengeNotif());
    EXPECT_FALSE(Player().CheckDailyChallengeNotif());
}

TEST_F(PlayerSaveTest, CountsTheTutorialsDoneByFinishedMatches) {
    EXPECT_FALSE(Player().IsTutoDone());
    Player().IncrementSeriesNum(1);
    EXPECT_TRUE(Player().IsTutoDone());
    // One finished series completes the first tutorial alone; the hint and punishment tutorials
    // need the second.
    EXPECT_FALSE(Player().IsTutoHintDone() || Player().IsTutoPunishmentDone());
    Player().IncrementSeriesNum(1);
    EXPECT_TRUE(Player().IsTutoHintDone() && Player().IsTutoPunishmentDone());
}

} // namespace
} // namespace topsix
