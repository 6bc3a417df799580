/*
 * Steps the match's intro screens through simulated time and measures when they call back. The
 * round countdowns share one timing helper, which also hides the screen again so that it can be
 * shown a second time. The transition cover is tested for its minimum time on screen, the tutorial
 * for its text and its single callback.
 */
#include "match/screens/intros/MenuRound2.h"
#include "match/screens/intros/MenuRound3.h"
#include "match/screens/intros/MenuTransition.h"
#include "match/screens/intros/MenuTutorialFirstMatch.h"
#include "meta/screens/MetaScreenTest.h"

namespace topsix {
namespace {

class RoundIntroTest : public MetaScreenTest {
protected:
    RoundIntroTest() {
        Screens("  - use: screens/MenuRound2\n  - use: screens/MenuRound3\n  - use: screens/MenuTransition\n  - use: "
                "screens/MenuTutorialFirstMatch");
    }

    /// Seconds from showing to the callback, within a frame.
    template <class Screen>
    float Countdown() {
        int called = 0;
        Screen::Instance()->Show();
        Screen::Instance()->SetOnFinishCallback({this, [&] { ++called; }});
        float seconds = 0;
        // The 10 s limit turns a callback that never comes into a failed comparison instead of an
        // endless loop.
        while (!called && seconds < 10) {
            Wait(1.f / 60);
            seconds += 1.f / 60;
        }
        // Two more seconds give a wrong second call time to arrive before the count is checked.
        Wait(2);
        EXPECT_EQ(called, 1);
        Screen::Instance()->Hide();
        Wait(1);
        return seconds;
    }
};

TEST_F(RoundIntroTest, TheCountdownsCallBackOnceAtGoAndFasterAfterTheFirstMatch) {
    EXPECT_NEAR(Countdown<MenuRound2>(), 3.75f, 0.05f);
    EXPECT_NEAR(Countdown<MenuRound3>(), 3.75f, 0.05f);
    Player().IncrementSeriesNum(1);
    // One counted series shortens the countdown to three quarters: 3.75 * 0.75 = 2.8125.
    EXPECT_NEAR(Countdown<MenuRound2>(), 2.8125f, 0.05f);
}

TEST_F(RoundIntroTest, TheCoverStaysUpForItsMinimumTime) {
    // Each pair holds the time shown before Hide() and the time the cover must still stay. 0.2 +
    // 0.55 gives a minimum of 0.75 s, checked 0.05 s early at 0.7 s; after 2 s nothing is left to
    // wait for.
    for (const auto& [shownFor, hiddenAfter] : {std::pair{0.2f, 0.55f}, {2.f, 0.f}}) {
        MenuTransition& cover = *MenuTransition::Instance();
        cover.Show();
        Wait(shownFor);
        bool hidden = false;
        cover.Hide({this, [&] { hidden = true; }});
        if (hiddenAfter > 0) {
            Wait(hiddenAfter - 0.05f);
            EXPECT_TRUE(cover.IsShownOrAlmost()) << shownFor;
        }
        Wait(0.6f);
        EXPECT_TRUE(hidden) << shownFor;
        EXPECT_FALSE(cover.IsDisplayed()) << shownFor;
    }
}

TEST_F(RoundIntroTest, TheFirstMatchTutorialExplainsTheFirstRoundAndCallsBackOnce) {
    MenuTutorialFirstMatch& tuto = *MenuTutorialFirstMatch::Instance();
    int continued = 0;
    tuto.Show();
    tuto.SetContinueCallback({this, [&] { ++continued; }});
    const Label& text = *tuto.GetObject()->Search("Panel/Card/Text")->GetComponent<Label>();
    // rfind() with position 0 can match at the very start only, so this tests the prefix and
    // leaves the rest of the text free.
    EXPECT_EQ(text.Text().rfind("Type the most popular answers", 0), 0u);
    tuto.ButtonContinue();
    tuto.ButtonContinue();
    EXPECT_EQ(continued, 1);
}

} // namespace
} // namespace topsix
