/*
 * Checks which part of a window the game gets, the density that follows from it, and which size
 * texts are accepted.
 */
#include "platform/desktop/Viewport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace topsix::platform {
namespace {

TEST(ViewportTest, EveryWindowShowsAPhone) {
    // Too wide: 1080 * 9 / 16 gives 607, centred at 656. Too tall: 180 * 22 / 9 gives 440, centred
    // at 280.
    const std::pair<Size, Viewport> cases[] = {
        {{540, 1170}, {0, 0, 540, 1170}},
        {{1080, 2400}, {0, 0, 1080, 2400}},
        {{1920, 1080}, {656, 0, 607, 1080}},
        {{180, 1000}, {0, 280, 180, 440}},
    };
    for (const auto& [window, expected] : cases) {
        EXPECT_EQ(Viewport::Within(window), expected) << window.width;
        const float dotsPerInch = DotsPerInchOf({expected.width, expected.height});
        EXPECT_NEAR(std::hypot(expected.width, expected.height) / dotsPerInch, 6.1, 0.01);
    }
    // The diagonal is 1280 pixels, so 132 means about 9.7 inches instead of a phone's 6.1.
    EXPECT_NEAR(DotsPerInchOf({768, 1024}), 132, 1) << "a tablet";
}

TEST(ViewportTest, ReadsOnlySoundSizes) {
    EXPECT_EQ(Size::Parse("540x1170").value().height, 1170);
    for (const char* text : {"", "540", "540x", "x540", "540x1170x2", "-540x1170", "5x5", "540x99999999999"})
        EXPECT_FALSE(Size::Parse(text)) << text;
}

} // namespace
} // namespace topsix::platform
