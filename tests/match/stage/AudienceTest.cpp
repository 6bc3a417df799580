/*
 * Moves spectators between the neutral list and the two players' lists and checks list sizes,
 * departure times, positions and animation states. A move changes the lists at once, while the
 * walking starts later and one by one, so the tests wait in simulated time before looking at
 * agents. A reset or a clear has to undo both the lists and departures still waiting. The
 * remaining tests cover the idle animations, drawn by weights from the shared Settings.
 */
#include "engine/animation/Animator.h"
#include "match/game/Settings.h"
#include "match/stage/StudioFixture.h"

#include <algorithm>

namespace topsix {
namespace {

using Audiences::AudienceCharacter;

TEST_F(StudioTest, ScoringSendsTheCrowdOverAndKeepsTheReserveForThePointsLeft) {
    LoadStudio();
    Audiences::AudienceManager& audience = Audience();
    // 51 spectators: a first answer of 30 at 0 to 0 keeps max(5, ceil(51 * .7)) = 36 neutral.
    audience.MoveAudienceToPlayerOne(.3f, .7f, 5);
    EXPECT_EQ(audience.PlayerOnes().size(), 15u);
    EXPECT_EQ(audience.Undefineds().size(), 36u);
    // Only the reserve is left: one still goes.
    audience.MoveAudienceToPlayerTwo(.1f, .8f, 4);
    // The call would keep ceil(51 * .8) = 41 neutral but only 36 are left, so nobody can be
    // spared; the move still sends its minimum of one.
    EXPECT_EQ(audience.PlayerTwos().size(), 1u);

    // They set off half a second after the call, a tenth of a second apart.
    const AudienceCharacter& first = *audience.PlayerOnes()[0];
    const AudienceCharacter& second = *audience.PlayerOnes()[1];
    // The flag is set with the call itself, before the spectator sets off.
    EXPECT_TRUE(first.Animator()->GetBool("moving"));
    // At 0.55 s the first, due at 0.5 s, is under way and the second, due at 0.6 s, is not; at
    // 0.65 s both are.
    Wait(0.55f);
    EXPECT_GT(first.Agent()->RemainingDistance(), 0);
    EXPECT_EQ(second.Agent()->RemainingDistance(), 0);
    Wait(0.1f);
    EXPECT_GT(second.Agent()->RemainingDistance(), 0);

    // The last answer of a round takes every neutral spectator.
    audience.MoveAudienceToPlayerOne(.2f, 0, 0);
    // All 35 that were left (51 - 15 - 1) go, although .2 of the crowd would be about 10: with
    // nothing to keep, the share no longer limits the move.
    EXPECT_TRUE(audience.Undefineds().empty());
    audience.MoveAudienceToPlayerTwo(.1f, 0, 0);
    EXPECT_EQ(audience.PlayerTwos().size(), 1u) << "an empty neutral list moves nobody";

    // They walk down from the tiers into the zone.
    Wait(6);
    const Vec3 zone = scenery->AreaPlayer1()->GetObject()->Position();
    EXPECT_LT(glm::distance(first.GetObject()->Position(), zone), 3.f);
    EXPECT_NE(first.Animator()->StateName(), "run");

    // A reset puts everyone back on the grid, in list order, at rest.
    audience.ResetAudience();
    EXPECT_TRUE(audience.PlayerOnes().empty() && audience.PlayerTwos().empty());
    ASSERT_EQ(audience.Undefineds().size(), 51u);
    for (std::size_t i = 0; i < 51; ++i) {
        EXPECT_LT(glm::distance(audience.Undefineds()[i]->GetObject()->Position(), audience.Positions()[i]), 1e-4f);
        EXPECT_FALSE(audience.Undefineds()[i]->Animator()->GetBool("moving"));
    }
}

TEST_F(StudioTest, AResetCancelsADepartureThatWasStillWaiting) {
    LoadStudio();
    Audience().MoveAudienceToPlayerOne(.3f, .7f, 5);
    Audience().ResetAudience();
    // Long enough for all 15 departures: the last would be due at 0.5 + 14 * 0.1 = 1.9 s. One that
    // the reset failed to cancel would show as a remaining distance.
    Wait(2);
    for (const Handle<AudienceCharacter>& character : Audience().Undefineds())
        EXPECT_EQ(character->Agent()->RemainingDistance(), 0);
}

TEST_F(StudioTest, OnlyTheWinningSideCheersAndAClearedCrowdIsGone) {
    LoadStudio();
    Audience().MoveAudienceToPlayerTwo(.3f, .7f, 5);
    Wait(6);
    Audience().AudiencePlayerTwoVictory();
    Frames(2);
    EXPECT_EQ(Audience().PlayerTwos()[0]->Animator()->StateName(), "cheer");
    EXPECT_NE(Audience().Undefineds()[0]->Animator()->StateName(), "cheer");

    Audience().ClearAudience();
    Frames();
    EXPECT_TRUE(Audience().Undefineds().empty() && Audience().PlayerTwos().empty());
    EXPECT_TRUE(Audience().GetObject()->Children().size() <= 2u) << "only the grid and the facing stay";
    // There is nothing to expect here: with the crowd gone, both calls just have to return.
    Audience().ResetAudience();
    Audience().MoveAudienceToPlayerOne(.3f, .7f, 5);
}

TEST_F(StudioTest, IdlePastimesAreDrawnByTheirWeights) {
    // Weights 3 and 1 give the first pastime 3 / 4 = .75 of the draws. Over 4000 draws the
    // standard deviation is about .007, so the tolerance of .03 leaves chance failures very
    // unlikely.
    Settings::Instance()->animProba = {3, 1};
    int counts[2] = {};
    for (int i = 0; i < 4000; ++i)
        ++counts[AudienceCharacter::RandomAnim()];
    EXPECT_NEAR(counts[0] / 4000., .75, .03);
    // Weights that add up to zero, and an empty list below, offer nothing to draw from; both fall
    // back to index 0.
    Settings::Instance()->animProba = {0, 0};
    EXPECT_EQ(AudienceCharacter::RandomAnim(), 0);
    Settings::Instance()->animProba = {};
    EXPECT_EQ(AudienceCharacter::RandomAnim(), 0);
}

TEST_F(StudioTest, NoTwoSpectatorsMoveInStep) {
    LoadStudio();
    Wait(16);
    std::vector<std::string_view> states;
    for (const Handle<AudienceCharacter>& character : Audience().Undefineds())
        states.push_back(character->Animator()->StateName());
    // unique() drops equal neighbours only, so the names have to be sorted before the distinct
    // ones can be counted.
    std::sort(states.begin(), states.end());
    EXPECT_GE(std::unique(states.begin(), states.end()) - states.begin(), 3) << "the crowd is busy with several things";
}

} // namespace
} // namespace topsix
