/*
 * Checks the widgets that show whether a rewarded video can be watched, and the two screens that
 * go with advertisements. BuildOffer puts a button, a badge and a counter on a canvas, and the
 * tests then move time past loads, clicks and closes of the house card. Whether the offer is built
 * before or after the first load decides which state the widgets start in.
 */
#include "services/ads/RewardedAvailableButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "engine/ui/widgets/Button.h"
#include "services/ads/AdsBanner.h"
#include "services/ads/AdsTest.h"
#include "services/ads/BackgroundAds.h"
#include "services/ads/RewardedAvailablePop.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

class AdStateWidgetsTest : public AdsTest {
protected:
    /// A video offer that counts what it earned, and a badge, on a canvas.
    void BuildOffer() {
        // A click on Watch calls ButtonWatch of the RewardedOfferPreview on the root, which adds
        // its rewards to the Earned label. RewardedAvailableButton sits on the button itself and
        // changes its look.
        offer = Build(R"(
name: Offer
rect: {}
components: [Canvas, RewardedOfferPreview: {reward: 1, coins: Earned}]
children:
  - name: Earned
    components: [Label]
  - use: templates/video_button
    name: Watch
    with: {text: "+50", onClick: RewardedOfferPreview.ButtonWatch}
    components: [RewardedAvailableButton: {spriteDisabled: icons/clock}]
  - name: Badge
    rect: {size: 80}
    components: [CanvasGroup, RewardedAvailablePop]
)");
        watch = offer->Search("Watch");
        Frames();
    }

    bool Interactable() const { return watch->GetComponent<Button>()->interactable; }
    Color Face() const { return watch->Search("Body")->GetComponent<RectangleShape>()->color; }
    SceneObject& Icon() const { return *watch->Search("Body/Content/Icon"); }
    // Compares with the unturned icon, so a spin shows only after some frames have turned it.
    bool Spinning() const { return Icon().LocalRotation() != noRotation; }
    float BadgeAlpha() const { return offer->Search("Badge")->GetComponent<CanvasGroup>()->alpha; }
    void Click() { watch->GetComponent<Button>()->onClick.Invoke(); }

    std::string Earned() const { return offer->Search("Earned")->GetComponent<Label>()->Text(); }

    Handle<SceneObject> offer;
    Handle<SceneObject> watch;
};

TEST_F(AdStateWidgetsTest, AnOfferIsGreyAndSpinsUntilAVideoIsReadyThenFadesIn) {
    // The offer is built before the first video has loaded, so it starts in its grey state.
    Start(MediationTypes::Lumaro);
    BuildOffer();
    const Color grey = Face();
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_FALSE(Interactable());
    Frames(5);
    EXPECT_TRUE(Spinning());
    EXPECT_EQ(Icon().GetComponent<Image>()->sprite->AssetName(), "clock");
    EXPECT_EQ(BadgeAlpha(), 0);

    Wait(loadTime);
    EXPECT_TRUE(Interactable());
    EXPECT_FALSE(Spinning());
    EXPECT_GT(Face().g, Face().r) << "green again";
    EXPECT_EQ(BadgeAlpha(), 1);
    // The three channels become equal, and the result is opaque although the colour given has an
    // alpha of 0.5.
    EXPECT_EQ(RewardedAvailableButton::Disabled(Color{0.2f, 0.8f, 0.4f, 0.5f}), (Color{0.6f, 0.6f, 0.6f, 1}));
}

TEST_F(AdStateWidgetsTest, AfterAClickTheOfferKeepsItsLookUntilTheVideoIsAnswered) {
    Start(MediationTypes::Lumaro);
    Wait(loadTime);
    BuildOffer();
    const Color green = Face();
    Click();
    Wait(1);
    EXPECT_FALSE(Ads().IsRewardedReady());
    EXPECT_TRUE(Interactable()) << "not greyed while its own video plays";
    EXPECT_EQ(Face(), green);
    Card().ButtonClose();
    // Shorter than loadTime, so the next video is not there yet and the unrewarded offer has
    // turned grey.
    Wait(0.5f);
    EXPECT_EQ(Earned(), "0");
    EXPECT_FALSE(Interactable()) << "closed early, it shows that no video is ready";
    EXPECT_TRUE(Spinning());

    Wait(loadTime);
    Click();
    // Just past the 3 seconds after which the card earns its reward, which is counted while the
    // card is still open.
    Wait(3.1f);
    EXPECT_EQ(Earned(), "1");
    Card().ButtonClose();
    // No video is ready here either, as after the early close. The button stays usable only
    // because this offer was rewarded. ResetOnClick ends that, and the button follows the
    // readiness again at once.
    Wait(0.2f);
    EXPECT_TRUE(Interactable()) << "a rewarded offer stays as it was until reset";
    watch->GetComponent<RewardedAvailableButton>()->ResetOnClick();
    EXPECT_FALSE(Interactable());
}

TEST_F(AdStateWidgetsTest, ABadgeShownWhileAVideoIsReadyPopsInAfterHalfASecond) {
    Start(MediationTypes::Lumaro);
    // The video is ready before the badge exists. The badge is still hidden after 0.4 seconds and
    // fully shown by 0.9.
    Wait(loadTime);
    BuildOffer();
    Wait(0.4f);
    EXPECT_EQ(BadgeAlpha(), 0);
    Wait(0.5f);
    EXPECT_EQ(BadgeAlpha(), 1);
}

TEST_F(AdStateWidgetsTest, AnOfferAnsweredWithinItsClickIsNotLeftLocked) {
    Start(MediationTypes::Lumaro);
    Wait(loadTime);
    Sdk().behaviour.failShows = true;
    BuildOffer();
    Click();
    // Set after the click, so that the following load brings no video. A button still locked in
    // its look from the click would stay usable here.
    Sdk().behaviour.noFill = true;
    Wait(loadTime);
    EXPECT_FALSE(Interactable()) << "it follows the readiness again";
}

TEST_F(AdStateWidgetsTest, TheMaskCountsOverlappingAdvertisementsAndTheStripNeverShows) {
    SceneObject* screens = Build(R"(
name: Screens
components: [VorlaUi]
children:
  - use: screens/BackgroundAds
  - use: screens/AdsBanner
)");
    Frames();
    BackgroundAds& background = *BackgroundAds::Instance();
    SceneObject& mask = *screens->Search("BackgroundAds/Body/Backdrop/Mask");
    // A hide without a show must not take the count below zero, or the next show would leave it at
    // 0 and the mask off.
    Ads().OnRewardedHide.Invoke("x", false);
    EXPECT_EQ(background.ShownCount(), 0);
    // The events are raised by hand, so no video is needed. The count goes 1, 2, 1, 0, and the
    // mask is still on at the second 1.
    Ads().OnRewardedShow.Invoke("x");
    Ads().OnInterstitialShow.Invoke("y");
    Ads().OnRewardedHide.Invoke("x", true);
    EXPECT_TRUE(mask.IsActive());
    Ads().OnInterstitialHide.Invoke("y", true);
    EXPECT_FALSE(mask.IsActive());

    // The banner is asked for, and advertisements are allowed and removed again, within one frame.
    // The strip is inactive afterwards.
    Ads().ShowBanner();
    Ads().SetNoAds(false, false);
    Ads().SetNoAds(true, false);
    Frames();
    EXPECT_FALSE(screens->Search("AdsBanner/Body/Backdrop/Strip")->IsActive());
}

} // namespace
} // namespace topsix
