/*
 * Checks that a snapshot is offered only while it is recent and unused, by moving the host's clock
 * around SetSaveAt, and how its event id is built.
 */
#include "match/saves/InGameSave.h"

#include "support/GameTest.h"

namespace topsix {
namespace {

using InGameSaveTest = GameTest;

TEST_F(InGameSaveTest, OffersASnapshotOnceAndWhileItIsRecent) {
    InGameSave& snapshot = *Game::Instance()->inGameSave;
    constexpr platform::Ticks minute = platform::ticksPerMinute;
    EXPECT_FALSE(snapshot.HasValidSave());
    EXPECT_EQ(snapshot.IdEvent(), "-1--1--1");

    snapshot.SetSaveAt();
    // An age of exactly the allowed duration still counts as recent; one minute more does not.
    host.utcNow += Settings::Instance()->inGameSaveDuration * minute;
    EXPECT_TRUE(snapshot.HasValidSave());
    host.utcNow += minute;
    EXPECT_FALSE(snapshot.HasValidSave());

    // The clock set back gives a negative age.
    host.utcNow -= platform::ticksPerDay;
    EXPECT_TRUE(snapshot.HasValidSave());
    snapshot.SetUsed();
    EXPECT_FALSE(snapshot.HasValidSave());

    snapshot.tournamentNum = 3;
    snapshot.matchNum = 2;
    snapshot.roundNum = 1;
    EXPECT_EQ(snapshot.IdEvent(), "3-2-1");
    snapshot.SetSaveAt();
    snapshot.Clear();
    EXPECT_FALSE(snapshot.HasValidSave());
    // Clear puts the tournament back to -1 but leaves match 2 and round 1, hence "-1", "2" and "1"
    // joined by hyphens.
    EXPECT_EQ(snapshot.IdEvent(), "-1-2-1");
}

} // namespace
} // namespace topsix
