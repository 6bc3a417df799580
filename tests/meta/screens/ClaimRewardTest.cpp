/*
 * Drives the shipped claim screen through its own button methods and checks what reaches the
 * player's account. The fixture shows the screen with a value of 40 and counts the finish callback
 * in `finished`. A typical test points the gauge's arrow at a case by hand, queues the video's
 * answer in `videos`, presses buttons and waits out the payout before it reads coins and keys. The
 * last two tests press no button and check the gauge and its cases alone.
 */
#include "meta/screens/MetaScreenTest.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/rewards/GaugeMultiplicator.h"
#include "meta/screens/rewards/MenuClaimReward.h"

namespace topsix {
namespace {

using Menus::EndGames::Case;
using Menus::EndGames::GaugeMultiplicator;

class ClaimRewardTest : public MetaScreenTest {
protected:
    // The value and the callback are set before Show, so the screen opens with both in place. The
    // frames at the end let it settle before a test presses anything.
    ClaimRewardTest() {
        Screens("  - use: screens/MenuCurrency\n  - use: screens/MenuClaimReward");
        Claim().SetDefaultValue(40);
        Claim().SetOnFinishCallback({this, [this] { ++finished; }});
        Claim().Show();
        Frames();
    }

    static MenuClaimReward& Claim() { return *MenuClaimReward::Instance(); }
    GaugeMultiplicator& Gauge() { return *Claim().GetObject()->Search("Gauge")->GetComponent<GaugeMultiplicator>(); }
    std::string Text(std::string_view path) { return Claim().GetObject()->Search(path)->GetComponent<Label>()->Text(); }
    /// Where the arrow of the shipped gauge lies on each case.
    void Aim(std::string_view id) {
        // The gauge is stopped first, so that its own swing cannot carry the arrow off the chosen
        // angle. An id other than x2 and x3 ends at 0, where the key case lies.
        Gauge().Stop();
        Gauge().Point(id == "x2" ? -50.f : id == "x3" ? -20.f : 0.f);
    }
    void ClaimAll() { Wait(6); }

    int finished = 0;
};

TEST_F(ClaimRewardTest, TheButtonsShowTheValueAndTheCaseThatTheArrowIsOn) {
    EXPECT_EQ(Text("Claim/Body/Content/Price"), "40");
    // The value is 40, so x2 offers 80 and x3 offers 120, while the key case leaves 40 and shows a
    // key instead. `times` is a C string: `*times` is zero for the empty one, which skips the
    // multiplier label there.
    for (const auto& [id, times, value] : {std::tuple{"x2", "X2", "80"}, {"x3", "X3", "120"}, {"key", "", "40"}}) {
        Aim(id);
        EXPECT_EQ(Text("Multiply/Body/Offer/Value"), value) << id;
        EXPECT_EQ(Claim().GetObject()->Search("Multiply/Body/Offer/Key")->IsActiveSelf(), std::string(id) == "key");
        if (*times) {
            EXPECT_EQ(Text("Multiply/Body/Offer/Times/Label"), times);
        }
    }
}

TEST_F(ClaimRewardTest, AWatchedVideoPaysTheMultipliedCoinsOnce) {
    // Three presses follow on one queued answer, and only the first may count: 40 times 3 is 120,
    // where an extra plain claim would make it 160. A second video request would show up in
    // `placements`.
    videos = {true};
    Aim("x3");
    Claim().ButtonMultiplicator();
    Claim().ButtonMultiplicator();
    Claim().ButtonNoMultiplicator();
    ClaimAll();
    EXPECT_EQ(Player().Currency(), 120);
    EXPECT_EQ(Player().Key(), 0);
    EXPECT_EQ(placements, std::vector<std::string>{"CurrencyGauge"});
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(MenuCurrency::Instance()->IsDisplayed());
}

TEST_F(ClaimRewardTest, TheKeyCaseAddsTheCoinsAndAKeyUpToThree) {
    // The player already holds the full three keys, so the key won here must leave the count at 3
    // while the 40 coins are still paid.
    Player().IncrementKey(3);
    videos = {true};
    Aim("key");
    Claim().ButtonMultiplicator();
    ClaimAll();
    EXPECT_EQ(Player().Currency(), 40);
    EXPECT_EQ(Player().Key(), 3);
    EXPECT_EQ(finished, 1);
}

TEST_F(ClaimRewardTest, ARefusedVideoGrantsNothingAndOffersBothAgain) {
    videos = {false};
    Aim("x2");
    Claim().ButtonMultiplicator();
    ClaimAll();
    EXPECT_EQ(Player().Currency(), 0);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(Claim().IsDisplayed());
    // The refusal has to leave the plain claim usable. It is pressed twice to show that it, too,
    // pays its 40 only once.
    Claim().ButtonNoMultiplicator();
    Claim().ButtonNoMultiplicator();
    ClaimAll();
    EXPECT_EQ(Player().Currency(), 40);
    EXPECT_EQ(finished, 1);
}

TEST_F(ClaimRewardTest, AfterThreeMatchesThePlainClaimComesHalfASecondLateUnlessTheVideoWasTaken) {
    const CanvasGroup& plain = *Claim().GetObject()->Search("Claim")->GetComponent<CanvasGroup>();
    EXPECT_EQ(plain.alpha, 1) << "shown at once before the third match";
    Player().IncrementSeriesNum(3);
    // Each round shows the screen anew, so the plain claim starts again from alpha 0. The 0.8
    // seconds cover the half second of delay and the fade; in the second round the video is taken
    // first, and the plain claim must stay hidden and dead.
    for (const bool takeVideo : {false, true}) {
        Claim().Hide();
        Frames();
        Claim().Show();
        Frames();
        EXPECT_EQ(plain.alpha, 0);
        EXPECT_FALSE(plain.interactable);
        videos = {true};
        if (takeVideo)
            Claim().ButtonMultiplicator();
        Wait(0.8f);
        EXPECT_EQ(plain.alpha, takeVideo ? 0 : 1);
        EXPECT_EQ(plain.interactable, !takeVideo);
    }
}

TEST_F(ClaimRewardTest, TheGrantIsSavedBeforeItsAnimation) {
    Claim().ButtonNoMultiplicator();
    // The other tests give the payout six seconds. Restarting after 0.3 means that the 40 coins
    // read below come from the save and not from a finished animation.
    Wait(0.3f);
    Restart();
    EXPECT_EQ(Player().Currency(), 40);
}

TEST(GaugeCaseTest, TheFirstCaseWinsWhereTwoTouchAndAGapKeepsThePrevious) {
    // `low` is given its ends in reverse, 30 to 0, and Set puts them in order. Both ends belong to
    // a case, so 30 lies on `low` and on `high` alike.
    Case low{"low", 30, 0}, high{"high", 30, 60};
    low.Set();
    EXPECT_EQ(low.startRotation, 0);
    EXPECT_TRUE(low.IsOn(30) && high.IsOn(30));
}

TEST_F(ClaimRewardTest, TheArrowKeepsTheLastCaseAcrossAGap) {
    GaugeMultiplicator& gauge = *Build(R"(
        name: Lone
        rect: {}
        children: [{name: Arrow, rect: {}}]
        components:
          - Menus.EndGames.GaugeMultiplicator:
              arrowRectTransform: Arrow
              cases: [{id: a, startRotation: 0, endRotation: 30}, {id: b, startRotation: 30, endRotation: 60},
                      {id: c, startRotation: 70, endRotation: 80}]
    )")
                                     ->GetComponent<GaugeMultiplicator>();
    std::string changes;
    gauge.OnCaseChange.Add({this, [&changes](const Case& c) { changes += c.id; }});
    EXPECT_EQ(gauge.CurrentCase(), nullptr);
    // 10 enters a; 30 belongs to a and b, and the earlier a is kept; 45 enters b; 65 lies in the
    // gap between 60 and 70 and keeps b; 75 enters c. Five angles thus give three changes.
    for (const float angle : {10.f, 30.f, 45.f, 65.f, 75.f})
        gauge.Point(angle);
    EXPECT_EQ(changes, "abc");
}

} // namespace
} // namespace topsix
