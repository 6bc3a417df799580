/*
 * Checks what a billboard shows and which advertisement events it follows. Each test builds the
 * board from its shipped description, then either raises the shared callbacks by hand or lets the
 * local SDK run through start, load and show on the manual clock. The board's own flag and the
 * SDK's count of interactions give the result.
 */
#include "services/ads/ingame/InGameAdsBillboard.h"

#include "engine/render/scene/MeshRenderer.h"
#include "services/publisher_sdk/ingame/LMIGAdsCallbacks.h"
#include "services/publisher_sdk/ingame/LMInGameAdModules.h"
#include "services/vendors/ingame_ads/LocalInGameAds.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

class BillboardTest : public FrameworkTest {
protected:
    // The base fixture has loaded the singletons by now, so the board is built in a prepared run.
    // The reference belongs to that run.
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

TEST_F(BillboardTest, APosterOfTheFirstSdkIsFollowedAndATapOpensItOnlyWhileItsMeshShows) {
    auto& sdk = static_cast<LocalInGameAds&>(InGameAdSdk::First());
    LMInGameAds::Start();
    // As the board would be without advertisement removal.
    board.GetObject()->Find("Visual/Ad")->SetActive(true);
    // Starting and loading follow one another, so their times add up; the 0.1 s puts the check
    // just inside the show.
    Wait(sdk.behaviour.startSeconds + sdk.behaviour.loadSeconds + 0.1f);
    ASSERT_TRUE(LMAnzu::Instance()->IsInitializationComplete());
    EXPECT_TRUE(board.AdDisplayed());

    auto* mesh = board.GetObject()->Find("Visual/Ad/First")->GetComponent<MeshRenderer>();
    // With the mesh off a tap must leave the count at 0; the same tap with the mesh on makes it 1.
    mesh->SetEnabled(false);
    board.OnClick();
    EXPECT_EQ(sdk.Interactions(), 0);
    mesh->SetEnabled(true);
    board.OnClick();
    EXPECT_EQ(sdk.Interactions(), 1);

    // Part of the show has already passed, so waiting its full length ends after it.
    Wait(sdk.behaviour.showSeconds);
    EXPECT_FALSE(board.AdDisplayed());
}

TEST_F(BillboardTest, TheFirstModuleReportsFailureWhenItsSdkIsNotRunningAfterTenSeconds) {
    static_cast<LocalInGameAds&>(InGameAdSdk::First()).behaviour.neverStarts = true;
    // Starts as true, so that a false at the end proves that the callback came and carried the
    // failure.
    bool reported = true;
    LMAnzu::Instance()->callbacks.OnInitialized.Add(
        Callback<bool>::Unowned([&reported](bool success) { reported = success; }));
    LMAnzu::Instance()->InitializeModule();
    // One second before the timeout the module must still be waiting; the next 1.5 s end half a
    // second past it.
    Wait(LMAnzu::timeoutSeconds - 1);
    EXPECT_FALSE(LMAnzu::Instance()->IsInitializationComplete());
    Wait(1.5f);
    EXPECT_TRUE(LMAnzu::Instance()->IsInitializationComplete());
    EXPECT_FALSE(reported);
}

} // namespace
} // namespace topsix
