#include "services/ads/audio/AudioAds.h"

#include "services/ads/audio/OdeeoLogoAds.h"
#include "services/publisher_sdk/audio/LMAudioAds.h"
#include "services/publisher_sdk/audio/LMOdeeo.h"
#include "services/vendors/audio_ads/AudioAdLogo.h"
#include "services/vendors/audio_ads/LocalAudioAds.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

class AudioAdsTest : public FrameworkTest {
protected:
    // The logo starts inactive, and its slot has a fixed size and anchor, so a test can tell
    // whether anything has moved it.
    AudioAdsTest() {
        Build("name: AudioAds\ncomponents: [AudioAds: {canvas: Logo, rectTransform: Logo/Slot}]\nchildren:\n"
              "  - {name: Logo, active: false, layer: ui, rect: {}, components: [Canvas, CanvasScaler],"
              " children: [{name: Slot, rect: {anchor: left, pivot: left, size: [200, 200]}}]}");
    }

    static AudioAds& Audio() { return *AudioAds::Instance(); }
    static LocalAudioAds& Sdk() { return static_cast<LocalAudioAds&>(AudioAdSdk::Get()); }

    void StartModule() {
        LMAudioAds::Start();
        // The SDK needs its start time, and the module may notice only at its next poll, hence one
        // poll interval more.
        Wait(Sdk().behaviour.initSeconds + LMOdeeo::pollSeconds);
        ASSERT_TRUE(LMAudioAds::Current());
    }
};

TEST_F(AudioAdsTest, OnePlayRequestReachesTheSdkAndAStopWithNothingPlayingSendsNone) {
    StartModule();
    Audio().StopAudioAds();
    EXPECT_EQ(Sdk().Shows(), 0);
    Audio().PlayAudioAds();
    // The second request comes while the first still plays, and must not raise the count to 2.
    Audio().PlayAudioAds();
    EXPECT_EQ(Sdk().Shows(), 1);
    ASSERT_TRUE(Sdk().Logo());
    EXPECT_TRUE(Audio().IsPlaying());
    Audio().StopAudioAds();
    Frames();
    EXPECT_FALSE(Sdk().Logo());
    EXPECT_FALSE(Audio().IsPlaying());
}

TEST_F(AudioAdsTest, AnAdvertisementEndsByItselfAndTellsItsEnd) {
    StartModule();
    int completed = 0;
    LMAudioAds::Callbacks().OnSkippableCompleted.Add(Callback<>::Unowned([&completed] { ++completed; }));
    Audio().PlayAudioAds();
    // The length is read from the logo before the frames run, since the logo is gone afterwards.
    // The extra 0.1 s is six frames.
    Wait(Sdk().Logo()->seconds + 0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Sdk().Logo());
}

TEST_F(AudioAdsTest, WithoutALoadedSetTheLogoSlotStaysWhereItIs) {
    const Vec2 size = Audio().Slot()->Size();
    const Vec2 position = Audio().Slot()->AnchoredPosition();
    Frames(3);
    EXPECT_EQ(Audio().Slot()->Size(), size);
    EXPECT_EQ(Audio().Slot()->AnchoredPosition(), position);
}

TEST_F(AudioAdsTest, BeforeAnyModuleStartedAPlayRequestFailsAndNothingPlays) {
    Audio().PlayAudioAds();
    EXPECT_FALSE(Audio().IsPlaying());
    EXPECT_EQ(Sdk().Shows(), 0);
}

TEST_F(AudioAdsTest, TheModuleReportsFailureWhenItsSdkNeverStarts) {
    Sdk().behaviour.neverStarts = true;
    LMAudioAds::Start();
    Wait(LMOdeeo::timeoutSeconds + 1);
    // Initialization counts as complete after a failure too; only the missing current module tells
    // the two apart.
    EXPECT_TRUE(LMOdeeo::Instance()->IsInitializationComplete());
    EXPECT_FALSE(LMAudioAds::Current());
}

TEST(OdeeoLogoAdsTest, EachOfTheNinePositionsPinsTheLogoByItsOwnPoint) {
    using Position = OdeeoLogoAds::AdPosition;
    const std::pair<Position, Vec2> cases[] = {
        {Position::TopLeft, {0, 1}},       {Position::TopCenter, {0.5f, 1}},    {Position::TopRight, {1, 1}},
        {Position::CenterLeft, {0, 0.5f}}, {Position::Centered, {0.5f, 0.5f}},  {Position::CenterRight, {1, 0.5f}},
        {Position::BottomLeft, {0, 0}},    {Position::BottomCenter, {0.5f, 0}}, {Position::BottomRight, {1, 0}},
    };
    // A pivot runs from 0 at the left and bottom to 1 at the right and top, so TopRight is (1, 1).
    // The number printed on failure names the position.
    for (const auto& [position, pivot] : cases)
        EXPECT_EQ(OdeeoLogoAds::PivotOf(position), pivot) << static_cast<int>(position);
}

} // namespace
} // namespace topsix
