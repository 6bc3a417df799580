/*
 * Drives one PlayerData through its mutators and checks the limits they keep on counters, lists
 * and switches. The same profile carries its state from step to step, so the closing reset is
 * checked against what the earlier steps left behind.
 */
#include "match/legacy/PlayerData.h"

#include <gmock/gmock.h>

#include <limits>

namespace topsix {
namespace {

using testing::ElementsAre;

TEST(PlayerDataTest, KeepsItsListsAndCountersInShape) {
    PlayerData profile;
    profile.AddKeys(5);
    EXPECT_EQ(profile.keys, 3);
    profile.AddKeys(-7);
    EXPECT_EQ(profile.keys, 0);
    profile.IncrementCurrency(std::numeric_limits<int>::max());
    profile.IncrementCurrency(1);
    EXPECT_EQ(profile.currency, std::numeric_limits<int>::max());

    // The newest result sits last. An emptied list is filled up to eight entries, seven zeros
    // before the 1.
    profile.VictoryResult(1);
    EXPECT_THAT(profile.victoriesLastGames, ElementsAre(0, 0, 0, 0, 1));
    profile.victoriesLastGames.clear();
    profile.VictoryResult(1);
    EXPECT_THAT(profile.victoriesLastGames, ElementsAre(0, 0, 0, 0, 0, 0, 0, 1));

    // The index counts from 1: 2 hits the middle slot, while 4 lies past the three slots and its
    // 99 is dropped.
    profile.ScoreP1Update(2, 40);
    profile.ScoreP1Update(4, 99);
    EXPECT_THAT(profile.scoreP1, ElementsAre(0, 40, 0));

    profile.ownedPieces = {1};
    // An index past the list is ignored, whereas OwnAllPieces below does lengthen a short list.
    profile.IncrementOwnedPieces(0);
    profile.IncrementOwnedPieces(3);
    EXPECT_THAT(profile.ownedPieces, ElementsAre(2));
    profile.OwnAllPieces(0);
    EXPECT_THAT(profile.ownedPieces, ElementsAre(2, 4, 9, 16));
    profile.ownedPieces = {0, 0, 0, 0, 5};
    profile.OwnAllPieces(0);
    EXPECT_THAT(profile.ownedPieces, ElementsAre(2, 4, 9, 16, 5));

    // The second call finds the id and counts one more play, so 5 becomes 6 and not 10.
    profile.QuestionsTrackingAdd("0007", 5);
    profile.QuestionsTrackingAdd("0007", 5);
    ASSERT_EQ(profile.questionsTracking.size(), 1u);
    EXPECT_EQ(profile.questionsTracking[0].played, 6);

    PlayerData::SetSwitch(profile.shopActive, 2);
    EXPECT_TRUE(profile.shopActive);
    PlayerData::SetSwitch(profile.shopActive, 0);
    EXPECT_FALSE(profile.shopActive);
    profile.SetFeaturesRollback(4);
    EXPECT_TRUE(profile.shopRollback && !profile.chestRollback && !profile.fullRollback);

    profile.ClearPlayerData();
    EXPECT_EQ(profile.currency, 0);
    EXPECT_TRUE(profile.shopActive && profile.questionsTracking.empty());
    EXPECT_THAT(profile.victoriesLastGames, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(profile.ownedPieces, ElementsAre(0, 0, 0, 0));
}

} // namespace
} // namespace topsix
