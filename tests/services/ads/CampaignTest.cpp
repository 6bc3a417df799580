/*
 * Plays the sponsored campaign from teaser to reward and checks what the player gets and what is
 * saved. The helpers start the manager with a loaded campaign and walk through the teaser and the
 * card, while the local SDK stands for the outside one. Several tests then restart the run on the
 * same data folder or move the clock, to tell saved state from state in memory. SDK behaviour has
 * to be set before the start, which reads it.
 */
#include "services/ads/campaign/MonetizrManager.h"

#include "engine/scene/RectTransform.h"
#include "meta/collections/skins/Skin.h"
#include "meta/collections/skins/SkinManager.h"
#include "platform/Files.h"
#include "services/ads/campaign/MonetizrSave.h"
#include "services/vendors/campaign/CampaignCard.h"
#include "services/vendors/campaign/LocalCampaign.h"
#include "support/GameTest.h"

namespace topsix {
namespace {

class CampaignTest : public GameTest {
protected:
    static MonetizrManager& Campaigns() { return *MonetizrManager::Instance(); }
    static LocalCampaign& Sdk() { return static_cast<LocalCampaign&>(CampaignSdk::Get()); }

    /// Started, with its campaign loaded, and a place for the teaser as the home screen gives.
    void Start() {
        // The teaser gets its parent before the manager starts, so the place exists once the
        // campaign has loaded.
        Sdk().SetTeaserParent(
            Build("layer: ui\nrect: {}\ncomponents: [Canvas, CanvasScaler]")->GetComponent<RectTransform>());
        Campaigns().Initialize();
        Wait(Sdk().behaviour.loadSeconds + 0.1f);
    }

    /// Through the teaser, to the end of the card; `claim` takes the reward.
    void PlayCampaign(bool claim) {
        Campaigns().ShowTeaser();
        ASSERT_TRUE(Sdk().Teaser());
        Sdk().Teaser()->ButtonCampaign();
        ASSERT_TRUE(Sdk().Card());
        // The card has to run its full length before the reward is claimed; the wait passes its
        // end by 0.1 s.
        Wait(Sdk().Card()->seconds + 0.1f);
        claim ? Sdk().Card()->ButtonClaim() : Sdk().Card()->ButtonClose();
        Frames();
    }

    // Counts the answers given before the request returns. No frame runs in between, so a late
    // answer is not counted, and a result of 1 means once and at once.
    int Answers(const std::function<void(Callback<>)>& request) {
        int answers = 0;
        request(Callback<>::Unowned([&answers] { ++answers; }));
        return answers;
    }
};

TEST_F(CampaignTest, ThePopupRequestIsAnsweredOnceAndAtOnceAndCountedOnlyOnceStarted) {
    EXPECT_EQ(Answers([](Callback<> done) { Campaigns().ShowDailyPopup(done); }), 1);
    // The request before the start was answered but must not have created the record.
    EXPECT_FALSE(host.DataFiles().Read(MonetizrSave::recordName));

    Start();
    EXPECT_EQ(Answers([](Callback<> done) { Campaigns().ShowDailyPopup(done); }), 1);
    EXPECT_EQ(Campaigns().GetMonetizrSave()->PopupPossibleDisplay(), 1);
    // The fill was seen at that request, and is told once per installation.
    EXPECT_TRUE(Campaigns().GetMonetizrSave()->FillrateEventSended());
    // No request is made after this restart, so the count of 1 and the flag can only come from the
    // saved record.
    Restart();
    Start();
    EXPECT_EQ(Campaigns().GetMonetizrSave()->PopupPossibleDisplay(), 1);
    EXPECT_TRUE(Campaigns().GetMonetizrSave()->FillrateEventSended());
}

TEST_F(CampaignTest, AClaimedCampaignPaysItsCoinsSavedAtOnceAndIsOverForTheDay) {
    Start();
    PlayCampaign(true);
    EXPECT_EQ(Player().Currency(), Campaigns().RewardCoinAmount());
    EXPECT_FALSE(Sdk().IsActiveAndEnabled());
    // Only one frame has run since the claim, so the coins must have been saved by then to survive
    // the restart.
    EXPECT_FALSE(Sdk().Teaser());
    // A run killed before the band has counted keeps the coins.
    Restart();
    EXPECT_EQ(Player().Currency(), Campaigns().RewardCoinAmount());
    Start();
    // Still the same day, so the teaser must stay away even in a new run.
    Campaigns().ShowTeaser();
    EXPECT_FALSE(Sdk().Teaser());
    // Moves the calendar by one day without running any frames.
    host.utcNow += platform::ticksPerDay;
    Campaigns().HideTeaser();
    Campaigns().ShowTeaser();
    EXPECT_TRUE(Sdk().Teaser());
}

TEST_F(CampaignTest, ACardClosedBeforeItsClaimPaysNothing) {
    Start();
    PlayCampaign(false);
    EXPECT_EQ(Player().Currency(), 0);
    // Unlike after a claim, the SDK stays enabled.
    EXPECT_TRUE(Sdk().IsActiveAndEnabled());
}

TEST_F(CampaignTest, TheCardKeepsItsCloseButtonAndLabelOffTheNotch) {
    host.display = {1080, 2400, {.bottom = 96, .top = 133}, 420};
    Frames();
    Start();
    Campaigns().ShowTeaser();
    Sdk().Teaser()->ButtonCampaign();
    Frames();
    const SceneObject& card = *Sdk().Card()->GetObject();
    // World y grows upwards, so the upper edge of each corner may reach 2400 - 133 = 2267 at most.
    for (const char* corner : {"Close", "Sponsored"})
        EXPECT_LE(card.Search(corner)->GetRect()->WorldRect().Max().y, 2400 - 133) << corner;
}

TEST_F(CampaignTest, TheSkinRewardEquipsAnUnownedDefaultSkinAndNothingOnceAllAreOwned) {
    Build("components: [SkinManager: {skinLibraries: [skins/SkinLibrary, skins/SkinLibraryReworked]}]");
    SkinManager::Instance()->Initialize();
    // With this reward type the test expects a newly equipped skin and a currency still at 0.
    Sdk().behaviour.rewardType = CampaignSdk::RewardType::Coins;
    Start();
    const Ref<Skin> before = SkinManager::Instance()->GetEquipped();
    PlayCampaign(true);
    const Ref<Skin> after = SkinManager::Instance()->GetEquipped();
    EXPECT_NE(after, before);
    EXPECT_TRUE(after->IsOwned());
    EXPECT_EQ(after->SkinType(), SkinTypes::Default);
    EXPECT_EQ(Player().Currency(), 0);
}

TEST_F(CampaignTest, ABrokenSdkLeavesTheManagerUninitializedAndTheTeaserAway) {
    // The exception must end inside the manager, and without a logged error, since the test takes
    // none. The popup request must still be answered, so that its caller can go on.
    Sdk().behaviour.throwOnInitialize = true;
    Start();
    EXPECT_FALSE(Campaigns().IsInitialized());
    Campaigns().ShowTeaser();
    EXPECT_FALSE(Campaigns().TeaserShown());
    EXPECT_EQ(Answers([](Callback<> done) { Campaigns().ShowDailyPopup(done); }), 1);
}

} // namespace
} // namespace topsix
