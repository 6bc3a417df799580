/*
 * Checks how a SafeArea adds up the display's insets and the banner's height, and when it does so.
 * The fixture hands BannerState two functions that read wished and bannerHeight when called, so a
 * test changes the banner by assigning a member and running a frame.
 */
#include "framework/ui/safe_area/SafeArea.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/safe_area/BannerState.h"
#include "framework/ui/safe_area/SafeAreaManager.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

class SafeAreaTest : public FrameworkTest {
protected:
    SafeAreaTest() {
        host.display = {1080, 2400, {.left = 27, .bottom = 60, .top = 60}};
        PerRun<BannerState>() = {[this] { return wished; }, [this] { return bannerHeight; }};
    }

    SafeArea* Add(const std::string& fields) {
        return Build("{rect: {}, components: [SafeArea: " + fields + "]}")->GetComponent<SafeArea>();
    }

    /// Left, bottom, right and top.
    static std::vector<int> Insets(const SafeArea* area) {
        return {RoundToInt(area->SafeAreaLeft()), RoundToInt(area->SafeAreaBottom()), RoundToInt(area->SafeAreaRight()),
                RoundToInt(area->SafeAreaTop())};
    }

    bool wished = false;
    float bannerHeight = 150;
};

TEST_F(SafeAreaTest, FollowsTheChosenSidesAndTheBanner) {
    const SafeArea* early = Add("{}");
    Frames();
    // The bottom is 60 from the display and 150 from the banner, which counts by default even
    // while wished is false.
    EXPECT_EQ(Insets(early), (std::vector{27, 210, 0, 60}));
    EXPECT_EQ(early->GetRect()->SizeDelta(), Vec2(0));
    EXPECT_EQ(Insets(Add("{safeAreaMode: [Left, Top]}")), (std::vector{27, 0, 0, 60}));

    const SafeArea* whileShown = Add("{useBanner: Shown}");
    const SafeArea* never = Add("{useBanner: AdsEnable}");
    // Index 1 is the bottom. With Shown the banner counts once it is wished for; with AdsEnable it
    // stays out both before and after.
    EXPECT_EQ(Insets(whileShown)[1], 60);
    wished = true;
    Frames();
    EXPECT_EQ(Insets(whileShown)[1], 210);
    EXPECT_EQ(Insets(never)[1], 60);

    host.display = {1000, 2000, {.top = 100}};
    Frames();
    EXPECT_EQ(Insets(early), (std::vector{0, 150, 0, 100}));
}

TEST_F(SafeAreaTest, ALockDefersLayoutsAndTheirEvent) {
    int events = 0;
    SafeAreaManager::OnSafeAreaChanged().Add({this, [&] { ++events; }});
    const SafeArea* area = Add("{}");
    // Adding the component lays it out before a frame has run, and that gives the first event.
    EXPECT_EQ(events, 1);
    Frames();

    events = 0;
    SafeAreaManager::Instance()->LockSafeArea();
    // The banner shrinks under the lock, so the bottom stays at 210. Unlocking brings it to 60
    // with no frame in between, and the event comes once.
    bannerHeight = 0;
    Frames();
    EXPECT_EQ(Insets(area)[1], 210);
    SafeAreaManager::Instance()->UnlockSafeArea();
    EXPECT_EQ(Insets(area)[1], 60);
    EXPECT_EQ(events, 1);
}

} // namespace
} // namespace topsix
