#include "match/cameras/ObjectModifyDuringMatch.h"

#include "framework/core/events/EventBus.h"
#include "match/matches/Match.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

using Matches::Match;
using ObjectModifyDuringMatchTest = FrameworkTest;

/// Each setting is on only on its side of a match: before the first one, during it, and after it.
TEST_F(ObjectModifyDuringMatchTest, TheObjectIsActiveOnlyOnItsSideOfAMatch) {
    SceneObject* during = Build("components: [Utils.ObjectModifyDuringMatch: {whenInGame: enable}]");
    SceneObject* outside = Build("components: [Utils.ObjectModifyDuringMatch: {whenInGame: disable}]");
    EXPECT_FALSE(during->IsActiveSelf());
    EXPECT_TRUE(outside->IsActiveSelf());

    EventBus::Get<Match::OnMatchStart>().Invoke();
    EXPECT_TRUE(during->IsActiveSelf());
    EXPECT_FALSE(outside->IsActiveSelf());

    EventBus::Get<Match::OnMatchEnd>().Invoke();
    EXPECT_FALSE(during->IsActiveSelf());
    EXPECT_TRUE(outside->IsActiveSelf());
}

} // namespace
} // namespace topsix
