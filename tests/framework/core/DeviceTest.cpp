/*
 * Changes the simulated display and connection, lets frames pass and checks what the device
 * reports about size, safe area, form factor and time online.
 */
#include "framework/core/device/Device.h"

#include "engine/scene/RectTransform.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

using DeviceTest = FrameworkTest;

TEST_F(DeviceTest, AnnouncesEachNewSizeOnceItsFactsAreUpToDate) {
    const Handle<Device> device = Device::Instance();
    std::vector<float> percents;
    // Reads the ratio inside the callback, so it must already be current when the event fires.
    device->onScreenSizeChanged.Add({this, [&] { percents.push_back(device->RatioPercent()); }});
    host.display = {1080, 2400, {.bottom = 60, .top = 180}};
    Frames(2);
    // The insets change without the size, so no event follows and the earlier safe area stays:
    // (2400 - 240) / 2400 = 0.9, with its centre at (60 + 1080) / 2400 = 0.475 from the bottom.
    host.display.insets = {};
    Frames();
    ASSERT_EQ(percents.size(), 1u);
    EXPECT_NEAR(percents[0], 0.125f, 1e-5);
    EXPECT_EQ(device->SafeAreaTop(), 180);
    EXPECT_EQ(device->SafeAreaBottom(), 60);
    EXPECT_FLOAT_EQ(device->SafeAreaRatio(), 0.9f);
    EXPECT_FLOAT_EQ(device->SafeAreaCenterY(), 0.475f);

    host.display = {2400, 1080};
    Frames();
    EXPECT_EQ(percents.at(1), 1);
    EXPECT_EQ(device->SafeAreaTop(), 0);
}

TEST_F(DeviceTest, TellsPhonesFromTabletsByTheDiagonal) {
    // The diagonal in pixels is divided by the density: 1300 / 200 = 6.5 makes a tablet, about
    // 2203 / 440 = 5 a phone. A density of zero gives no size and counts as a phone.
    const std::pair<platform::Display, bool> cases[] = {{{1080, 1920, {}, 440}, false},
                                                        {{1600, 2560, {}, 240}, true},
                                                        {{500, 1200, {}, 200}, true},
                                                        {{480, 800, {}, 0}, false}};
    for (const auto& [display, tablet] : cases) {
        host.display = display;
        Frames();
        EXPECT_EQ(Device::Instance()->IsTablet(), tablet) << display.width;
    }
}

TEST_F(DeviceTest, TimesTheConnectionAndItsLack) {
    const Handle<Device> device = Device::Instance();
    Wait(1);
    host.online = false;
    Wait(0.5f);
    EXPECT_FALSE(device->HasInternet());
    EXPECT_NEAR(device->NoInternetDuring(), 0.5f, 1e-4);
    host.online = true;
    // The first frame back online clears the offline time and starts the online time afresh; the
    // second before the gap is not added.
    Frames();
    EXPECT_EQ(device->NoInternetDuring(), 0);
    EXPECT_FLOAT_EQ(device->HasInternetDuring(), frameTime);
}

TEST_F(DeviceTest, ASafeAreaAnchorsItselfOnce) {
    host.display = {500, 1000, {.left = 50, .top = 200}};
    Frames();
    const RectTransform* rect = Build("{rect: {anchor: fill}, components: [Utils.SafeArea]}")->GetRect();
    // The anchors were set from the first display, 50 / 500 = 0.1 and 1 - 200 / 1000 = 0.8, and do
    // not follow this change.
    host.display = {};
    Frames();
    EXPECT_EQ(rect->AnchorMin(), Vec2(0.1f, 0));
    EXPECT_EQ(rect->AnchorMax(), Vec2(1, 0.8f));
    // A display without a size offers nothing to divide by, so the anchors stay at fill.
    host.display = {0, 0};
    Frames();
    EXPECT_EQ(Build("{rect: {anchor: fill}, components: [Utils.SafeArea]}")->GetRect()->AnchorMax(), Vec2(1));
}

} // namespace
} // namespace topsix
