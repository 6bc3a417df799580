#include "services/ads/ingame/InGameAdsBillboard.h"

#include "services/publisher_sdk/ingame/LMIGAdsCallbacks.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

class BillboardTest : public FrameworkTest {
protected:
    BillboardTest() : board(*Build("use: studio/billboard_prop")->GetComponent<InGameAdsBillboard>()) {}

    bool Active(const std::string& path) { return board.GetObject()->Find(path)->IsActive(); }

    InGameAdsBillboard& board;
};

TEST_F(BillboardTest, UnderAdvertisementRemovalTheBoardShowsItsOwnFaceAndNeverTheAdvertisement) {
    board.Show();
    Frames();
    EXPECT_TRUE(Active("Visual/Face/Logo"));
    EXPECT_FALSE(Active("Visual/Ad"));
    board.Hide();
    EXPECT_FALSE(Active("Visual"));
}

TEST_F(BillboardTest, AnInGameAdvertisementIsFollowedUntilItCompletes) {
    LMIGAdsCallbacks::Shared().OnAdDisplayed.Invoke(7);
    EXPECT_TRUE(board.AdDisplayed());
    LMIGAdsCallbacks::Shared().OnAdCompleted.Invoke();
    EXPECT_FALSE(board.AdDisplayed());
}

} // namespace
} // namespace topsix
