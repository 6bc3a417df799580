#include "match/matches/StudioStage.h"
#include "framework/cameras/VorlaCamera.h"
#include "match/matches/MatchFixture.h"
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
    const auto shown = static_cast<int>(scenery->DisplayedSceneryProps());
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
    EXPECT_EQ(tournament->ends, std::vector<ResultTypes>{ResultTypes::Win});
    EXPECT_EQ(scenery->DisplayedSceneryProps(), Props::None);
    Frames(30);
}

} // namespace
} // namespace topsix::Matches
