/*
 * Loads the "StudioClassic" set and plays matches on a StudioStage to check what happens to the
 * scenery and the avatars. The fixture's constructor fills the scenery handle from the level
 * loader's callback, and the tests then call Load, SetStage and InitializeMatch in that order
 * before any round starts. Avatars are held through handles, which turn false once the object is
 * destroyed, so a test can watch them go.
 */
#include "match/matches/StudioStage.h"
#include "engine/animation/Animator.h"
#include "framework/cameras/VorlaCamera.h"
#include "match/contestants/Contestant.h"
#include "match/matches/MatchFixture.h"
#include "match/stage/AudienceManager.h"
#include "match/stage/Buzzer.h"
#include "match/stage/Scenery.h"
#include "meta/collections/sceneries/SceneryData.h"

namespace topsix::Matches {
namespace {

using Props = Scenery::SceneryProps;

class StudioStageTest : public MatchFixture {
protected:
    StudioStageTest() {
        SceneryData data;
        data.sceneName = "StudioClassic";
        // A level of another type makes the cast yield null, and the ASSERT_TRUE(scenery) at the
        // head of each test then stops that test.
        data.LoadLevel("Scenery", {this, [this](Level* level) { scenery = dynamic_cast<Scenery*>(level); }});
        Wait(0.2f);
    }

    Handle<Scenery> scenery;
};

TEST_F(StudioStageTest, TheSetShowsTheMatchPropsFromStartToEnd) {
    ASSERT_TRUE(scenery);
    Match& match = Load();
    match.SetStage(std::make_shared<StudioStage>(scenery));
    match.InitializeMatch();
    // Each avatar stands where its buzzer wants it, dressed in its record.
    const Handle<Contestants::Contestant> player = match.PlayerContestant(), opponent = match.OpponentContestant();
    ASSERT_TRUE(player && opponent);
    EXPECT_NEAR(glm::distance(player->GetObject()->Position(), scenery->BuzzerPlayer1()->CharacterTarget()->Position()),
                0, 1e-4f);
    EXPECT_NEAR(
        glm::distance(opponent->GetObject()->Position(), scenery->BuzzerPlayer2()->CharacterTarget()->Position()), 0,
        1e-4f);
    EXPECT_EQ(opponent->ContestantData()->name, "Rival");
    EXPECT_EQ(player->Animator()->Controller(), match.contestantAnimatorController);
    const auto shown = static_cast<int>(scenery->DisplayedSceneryProps());
    // 30 is 2 + 4 + 8 + 16, so four flags must be set together; a plain non-zero check would pass
    // with one of them.
    EXPECT_EQ(shown & 30, 30);
    ASSERT_TRUE(scenery->MatchCamera());
    EXPECT_EQ(VorlaCamera::Instance()->CurrentManagedCamera(), scenery->MatchCamera());
    match.StartMatch();
    EXPECT_EQ(scenery->SceneryState(), Scenery::SceneryStates::Match);
    EXPECT_TRUE(static_cast<int>(scenery->DisplayedSceneryProps()) & static_cast<int>(Props::InGameAdsBillboard));

    for (int i = 0; i < 3; ++i) {
        Current().Round()->PlayerSubmit("apple");
        Current().Round()->DebugPlayerWin();
        Frames();
    }
    // One entry for three rounds won: the match reports its end as a whole, not round by round.
    EXPECT_EQ(tournament->ends, std::vector<ResultTypes>{ResultTypes::Win});
    EXPECT_EQ(scenery->DisplayedSceneryProps(), Props::None);
    Frames();
    EXPECT_FALSE(player);
    EXPECT_FALSE(opponent);
    Frames(30);
}

TEST_F(StudioStageTest, AMatchLeftMidwayTakesItsAvatarsAlongAndLeavesTheAudienceNeutral) {
    ASSERT_TRUE(scenery);
    Match& match = Load();
    match.SetStage(std::make_shared<StudioStage>(scenery));
    match.InitializeMatch();
    match.StartMatch();
    const Handle<Contestants::Contestant> player = match.PlayerContestant();
    ASSERT_TRUE(player);
    match.Round()->PlayerSubmit("apple");
    // The audience belongs to the scenery, which outlives the match, so its lists can still be
    // read after the next Load.
    const Audiences::AudienceManager& audience = *scenery->AudienceManager();
    ASSERT_FALSE(audience.PlayerOnes().empty());
    Load(); // the next match unloads this one
    Frames();
    EXPECT_FALSE(player);
    EXPECT_TRUE(audience.PlayerOnes().empty());
    EXPECT_TRUE(audience.PlayerTwos().empty());
}

TEST_F(StudioStageTest, AResumedMatchShowsTheBillboardWithItsFirstRound) {
    ASSERT_TRUE(scenery);
    Match& match = Load();
    match.SetStage(std::make_shared<StudioStage>(scenery));
    match.InitializeMatch();
    // With all flags cleared first, the billboard flag checked below must come from StartNextRound
    // and not from InitializeMatch.
    scenery->SetDisplayedSceneryProps(Props::None);
    match.StartNextRound(); // as a resume does, without `StartMatch`
    EXPECT_TRUE(static_cast<int>(scenery->DisplayedSceneryProps()) & static_cast<int>(Props::InGameAdsBillboard));
}

} // namespace
} // namespace topsix::Matches
