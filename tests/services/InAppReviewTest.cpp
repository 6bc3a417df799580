#include "services/review/InAppRewiewManager.h"

#include "services/ServiceTest.h"
#include "services/vendors/review/LocalReview.h"

namespace topsix {
namespace {

class InAppReviewTest : public ServiceTest {
protected:
    int Launches() { return static_cast<int>(Lines(PerRun<LocalReview>().Launches()).size()); }
};

TEST_F(InAppReviewTest, TheSheetShowsOnceARunAfterTheStoreHasGrantedIt) {
    // Before the first frame the store has granted nothing, so this call has no effect.
    InAppRewiewManager::LaunchReview();
    EXPECT_EQ(Launches(), 0);
    Frames();
    ASSERT_TRUE(InAppRewiewManager::Instance()->IsLaunchReviewAvailable());
    InAppRewiewManager::LaunchReview();
    // Both calls fall in the same frame and both count; availability ends with the next frame.
    InAppRewiewManager::LaunchReview();
    EXPECT_EQ(Launches(), 2);
    Frames();
    EXPECT_FALSE(InAppRewiewManager::Instance()->IsLaunchReviewAvailable());
    InAppRewiewManager::LaunchReview();
    EXPECT_EQ(Launches(), 2);
}

TEST_F(InAppReviewTest, WithoutAStoreConnectionTheSheetNeverShows) {
    // Set before Restart, so that the new run starts offline.
    host.online = false;
    Restart();
    Frames(3);
    InAppRewiewManager::LaunchReview();
    EXPECT_FALSE(InAppRewiewManager::Instance()->IsLaunchReviewAvailable());
    EXPECT_EQ(Launches(), 0);
}

} // namespace
} // namespace topsix
