/*
 * Plays rounds of a real match and checks what the recap screen makes of the results. A stage that
 * keeps each round's callback stops the match after a round, so the recap can be shown between
 * rounds; invoking `held` lets the match go on. The score lines, the total and the winner's badge
 * are then read from the scene by object name. The last test adds a camera and two avatars to
 * compare the badges with positions in the world.
 */
#include "match/matches/MatchFixture.h"

#include "engine/animation/Animator.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "framework/cameras/VorlaCamera.h"
#include "match/contestants/Contestant.h"

#include "match/screens/results/LineResult.h"
#include "match/screens/results/MenuScoreRecap.h"
#include "match/screens/results/PlayerWinner.h"
#include <set>

#include "framework/ui/screens/VorlaUi.h"

namespace topsix::Matches {
namespace {

/// Holds each round's result until the test lets it go on.
class HoldingStage : public RecordingStage {
public:
    // Holds one callback at a time: the next round's result replaces it. The match stays at the
    // round's end until a test invokes it.
    Callback<> held;
    void ShowRoundResult(Round&, bool, Callback<> done) override { held = std::move(done); }
};

class ScoreRecapTest : public MatchFixture {
protected:
    ScoreRecapTest() {
        // `holding` is already set here, since member initialisers run before the constructor's
        // body. The match and the tests share this one stage, which is how a test gets at `held`.
        stage = holding;
        Build("components: [VorlaUi]\nchildren:\n  - use: screens/MenuScoreRecap\n  - use: screens/MenuVictory");
        Frames();
    }

    static MenuScoreRecap& Recap() { return *MenuScoreRecap::Instance(); }
    // Side 1 is the player's score; any other value gives the opponent's.
    static Label& Score(const LineResult& line, int side) {
        return *line.GetObject()->Search(side == 1 ? "Score1" : "Score2")->GetComponent<Label>();
    }
    static std::string Text(const LineResult& line, int side) { return Score(line, side).Text(); }
    bool BadgeShown(std::string_view side) {
        return Recap()
            .GetObject()
            ->Search(std::string("Container/Badges/") + std::string(side))
            ->GetComponent<PlayerWinner>()
            ->Shown();
    }

    std::shared_ptr<HoldingStage> holding = std::make_shared<HoldingStage>();
};

TEST_F(ScoreRecapTest, TheFirstRoundCountsUpItsLineAndTheTotalAndWaitsForOneTap) {
    Play();
    Current().Round()->DebugPlayerWin();
    Frames();
    ASSERT_TRUE(holding->held);
    int continued = 0;
    Recap().Show();
    Recap().SetContinueCallback({this, [&] { ++continued; }});
    // There is a line for each of the three rounds from the start, and unplayed ones read "-".
    // Right after Show() even the finished first round does, as its count has not begun.
    ASSERT_EQ(Recap().Lines().size(), 3u);
    EXPECT_EQ(Text(*Recap().Lines()[0], 1), "-");
    Wait(3);
    EXPECT_EQ(Text(*Recap().Lines()[0], 1), "100");
    EXPECT_EQ(Text(*Recap().Lines()[0], 2), "0");
    EXPECT_EQ(Text(*Recap().Lines()[1], 1), "-");
    // The total holds the finished round alone: 100 from the first line, with the dashes adding
    // nothing.
    EXPECT_EQ(Text(*Recap().Total(), 1), "100");
    // A round to come is a faint dash without the outline, which would make an ink blob of it; a zero keeps it.
    EXPECT_FALSE(Score(*Recap().Lines()[1], 1).material);
    EXPECT_LT(Score(*Recap().Lines()[1], 1).color.a, 1);
    EXPECT_TRUE(Score(*Recap().Lines()[0], 2).material);
    EXPECT_EQ(Score(*Recap().Lines()[0], 2).color, Color::White());
    EXPECT_TRUE(BadgeShown("Player"));
    EXPECT_FALSE(BadgeShown("Opponent"));
    EXPECT_TRUE(Recap().GetObject()->Search("Continue")->IsActiveSelf());
    Recap().ButtonContinue();
    Recap().ButtonContinue();
    EXPECT_EQ(continued, 1);
    Recap().Hide();
    Wait(1);
    // Once the hide has run out the lines are gone, so a later Show() does not start with those of
    // this one.
    EXPECT_TRUE(Recap().Lines().empty());
}

TEST_F(ScoreRecapTest, ASkipSetsTheCompletedRoundsAtOnceAndShowsTheLastRoundsWinner) {
    Player().IncrementSeriesNum(1);
    Play();
    Current().Round()->DebugOpponentWin();
    Frames();
    // Releases the first round so that the second can start. The second round's callback stays
    // held, which leaves the match with two results and one round to come.
    holding->held.InvokeOnce();
    Wait(1);
    Current().Round()->DebugPlayerWin();
    Frames();
    Recap().Show();
    Frames();
    ASSERT_TRUE(Recap().GetObject()->Search("Skip")->IsActiveSelf());
    // The texts are read without a frame in between, so the skip has to set them within the call.
    // The opponent's 100 from round one and the player's 200 from round two also make up the
    // totals, 200 to 100.
    Recap().ButtonSkip();
    EXPECT_EQ(Text(*Recap().Lines()[0], 2), "100");
    EXPECT_EQ(Text(*Recap().Lines()[1], 1), "200");
    EXPECT_EQ(Text(*Recap().Lines()[2], 1), "-");
    EXPECT_EQ(Text(*Recap().Total(), 1), "200");
    EXPECT_EQ(Text(*Recap().Total(), 2), "100");
    Wait(1);
    EXPECT_TRUE(BadgeShown("Player"));
    EXPECT_FALSE(BadgeShown("Opponent"));
    EXPECT_TRUE(Recap().GetObject()->Search("Continue")->IsActiveSelf());
}

TEST_F(ScoreRecapTest, AfterTheLastRoundTheBadgesStandOverTheAvatarsAndTheWinnerCheers) {
    // The camera has to exist before the recap is shown, as the badges are compared below with
    // where VorlaCamera projects the avatars.
    Build("position: [0, 1.5, -14]\ncomponents: [Camera, CameraBrain, VorlaCamera]");
    const auto avatar = [&](float x) {
        SceneObject* object = Build("use: templates/contestant");
        object->SetPosition({x, 0, 0});
        return Handle<Contestants::Contestant>(object->GetComponent<Contestants::Contestant>());
    };
    const Handle<Contestants::Contestant> player = avatar(-1.5f), opponent = avatar(1.5f);
    Play();
    Current().SetContestants(player, opponent);
    for (int round = 0; round < 3; ++round) {
        // The opponent takes the first and third rounds and the player the second, so the last
        // round and the match have the same winner.
        round == 1 ? Current().Round()->DebugPlayerWin() : Current().Round()->DebugOpponentWin();
        Frames();
        // The last result is not released: the recap is shown while the match still waits at its
        // end.
        if (round < 2) {
            holding->held.InvokeOnce();
            Wait(1);
        }
    }
    Recap().Show();
    // Leaves time for the three lines to count up and for the avatars to get into their final
    // animations.
    Wait(9);
    EXPECT_TRUE(BadgeShown("Opponent"));
    // The winner's cheer goes on from its twirl.
    const std::set<std::string_view> cheering{"twirl", "cheer", "dance"};
    EXPECT_TRUE(cheering.contains(opponent->Animator()->StateName())) << opponent->Animator()->StateName();
    EXPECT_EQ(player->Animator()->StateName(), "defeat");

    const Camera& lens = *VorlaCamera::Instance()->camera;
    for (const auto& [side, who] : {std::pair{"Player", player}, {"Opponent", opponent}}) {
        const float badge = Recap().GetObject()->Search(std::string("Container/Badges/") + side)->Position().x;
        // Only x is compared, within 2 units on screen: a badge has to stand over its avatar, at
        // whatever height the layout gives it.
        EXPECT_NEAR(badge, lens.WorldToScreen(who->GetObject()->Position()).x, 2) << side;
    }
}

} // namespace
} // namespace topsix::Matches
