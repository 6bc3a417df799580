/*
 * Checks the tuning that a default-constructed settings object carries, and where a contestant
 * made through the settings is placed.
 */
#include "match/game/Settings.h"

#include "match/contestants/Contestant.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, AFreshAssetCarriesTheTuningOfTheGame) {
    const Settings fresh;
    EXPECT_EQ(fresh.roundDuration, 40);
    EXPECT_EQ(fresh.roundDurationStart, 1);
    EXPECT_FLOAT_EQ(fresh.goodAnswerMinLevenshtein, 0.7f);
    EXPECT_EQ(fresh.maxTournamentNum, 15);
    EXPECT_EQ(fresh.dailyChallengeEvery, 1440);
    EXPECT_EQ(fresh.dailyChallengePopupEvery, 720);
    EXPECT_EQ(fresh.inGameSaveDuration, 10);
    EXPECT_FALSE(fresh.debug);
}

TEST_F(SettingsTest, AContestantIsMadeAtItsPlaceInTheWorldUnderItsParent) {
    SceneObject* stage = Build("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    const Quat turn = AngleAxis(30, Vec3(0, 1, 0));
    // Position and turn are meant in world space. Read as local to this parent, whose scale is 2,
    // the height of 2 would end up at 4.
    Contestants::Contestant& made = Settings::Instance()->InstanciateContestant(Vec3(1, 2, 3), turn, stage);
    EXPECT_EQ(made.GetObject()->Parent(), stage);
    EXPECT_LT(glm::distance(made.GetObject()->Position(), Vec3(1, 2, 3)), 1e-4f);
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts.
    EXPECT_GT(std::abs(glm::dot(made.GetObject()->Rotation(), turn)), 1 - 1e-5f);
}

} // namespace
} // namespace topsix
