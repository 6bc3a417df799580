#include "framework/ui/widgets/EraseMask.h"
#include "support/UiTest.h"

namespace topsix {
namespace {

/// A coat of 400 by 200 pixels over the middle of the screen, of 40 by 20 texels, with a brush of 20 pixels.
class EraseMaskTest : public UiTest {
protected:
    EraseMaskTest() {
        Show("[{name: Coat, rect: {size: [400, 200]}, components: [EraseMask: {resolution: [40, 20], brushRadius: "
             "20}]}]");
        Coat().onProgress.Add({this, [this](float share) { heard.push_back(share); }});
    }

    EraseMask& Coat() const { return The<EraseMask>("Coat"); }

    const Vec2 middle{500, 1000};
    std::vector<float> heard;
};

TEST_F(EraseMaskTest, AFingerClearsWhereItPressesAndAlongItsDrag) {
    Touch(Phase::Down, middle);
    const float dot = Coat().Cleared();
    // A disc of two texels' radius out of 800.
    EXPECT_NEAR(dot, 3.14f * 4 / 800, 0.01f);
    for (int step = 1; step <= 8; ++step)
        Touch(Phase::Move, middle + Vec2{20.f * step, 0});
    Touch(Phase::Up, middle + Vec2{160, 0});
    // A band four texels high and about seventeen long, with round ends.
    EXPECT_NEAR(Coat().Cleared(), (4 * 16 + 3.14f * 4) / 800, 0.02f);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), Coat().Cleared());
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
}

TEST_F(EraseMaskTest, WipingTwiceClearsNothingMoreAndRestoringCoversAllAgain) {
    Coat().Erase({-200, 0}, {200, 0});
    const float band = Coat().Cleared();
    const std::size_t reports = heard.size();
    Coat().Erase({-200, 0}, {200, 0});
    EXPECT_EQ(Coat().Cleared(), band);
    EXPECT_EQ(heard.size(), reports) << "nothing new, nothing heard";

    // Far outside, and over the whole: never beyond all of it.
    Coat().Erase({900, 900}, {950, 950});
    EXPECT_EQ(Coat().Cleared(), band);
    for (float y = -100; y <= 100; y += 20)
        Coat().Erase({-250, y}, {250, y});
    EXPECT_EQ(Coat().Cleared(), 1.f);

    Coat().Restore();
    EXPECT_EQ(Coat().Cleared(), 0.f);
}

TEST_F(EraseMaskTest, TheBrushStaysRoundOnAStretchedMask) {
    // 40 by 20 texels over 400 by 200 pixels is square; over 400 by 400 a texel is twice as tall as it is wide.
    Named("Coat").GetComponent<RectTransform>()->SetSizeDelta({400, 400});
    Frames();
    Coat().Restore();
    Coat().Erase({0, 0}, {0, 0});
    // A disc of 20 pixels' radius is 2 texels wide each way and 1 texel tall each way.
    EXPECT_NEAR(Coat().Cleared(), 3.14f * 2 * 1 / 800, 0.006f);
}

} // namespace
} // namespace topsix
