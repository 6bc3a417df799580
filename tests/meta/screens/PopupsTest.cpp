/*
 * Checks the small popups and the two covering layers, the black one and the splash veil. The
 * popups hand their answer to a callback that the test sets beforehand, and only the first button
 * pressed may reach it. The layers are checked for when they start and stop blocking pointers and
 * when they call back, which matters more than their alpha because screens change behind them.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "meta/screens/MetaScreenTest.h"
#include "meta/screens/popups/BackgroundBlackDefault.h"
#include "meta/screens/popups/MenuNoInternet.h"
#include "meta/screens/popups/MenuRatingPopup.h"
#include "meta/screens/popups/ResumePopup.h"
#include "meta/screens/splash/SplashScreen.h"

namespace topsix {
namespace {

class PopupsTest : public MetaScreenTest {
protected:
    PopupsTest() {
        Screens(R"(
  - use: screens/SplashScreen
  - use: screens/ResumePopup
  - use: screens/MenuRatingPopup
  - use: screens/BackgroundBlackDefault
)");
    }
};

TEST_F(PopupsTest, OnlyTheFirstAnswerToAPopupCounts) {
    std::string answers;
    ResumePopup& resume = *ResumePopup::Instance();
    // Both popups append to one string, so a doubled answer or a wrong order would show in it.
    resume.SetContinueCallback({this, [&answers](bool yes) { answers += yes ? "yes " : "no "; }});
    resume.Show();
    Frames();
    resume.ButtonConfirm();
    resume.ButtonCancel();
    EXPECT_EQ(answers, "yes ");

    // The store's review cannot be asked for here; the popup goes on all the same, once.
    MenuRatingPopup& rating = *MenuRatingPopup::Instance();
    rating.SetContinueCallback({this, [&answers] { answers += "rated "; }});
    rating.ButtonYes();
    rating.ButtonYes();
    rating.ButtonNo();
    EXPECT_EQ(answers, "yes rated ");
    EXPECT_TRUE(MenuNoInternet::CheckInternet());
}

TEST_F(PopupsTest, TheBlackLayerHoldsFingersFromItsFirstInstantToTheEndOfItsFade) {
    BackgroundBlackDefault& black = *BackgroundBlackDefault::Instance();
    const CanvasGroup& layer = *black.GetObject()->Search("Black")->GetComponent<CanvasGroup>();
    EXPECT_EQ(layer.alpha, 0);
    EXPECT_FALSE(layer.blocksPointers);
    black.ShowBackground();
    // No frame has passed since ShowBackground: the layer blocks before it can be seen.
    EXPECT_TRUE(layer.blocksPointers);
    Wait(0.6f);
    EXPECT_EQ(layer.alpha, 1);
    black.HideBackground();
    // A second hide during the fade must neither restart it nor cut it short. At 0.25 seconds the
    // layer still blocks; at 0.6 it is clear and lets pointers through.
    black.HideBackground();
    Wait(0.25f);
    EXPECT_TRUE(layer.blocksPointers);
    Wait(0.35f);
    EXPECT_EQ(layer.alpha, 0);
    EXPECT_FALSE(layer.blocksPointers);
}

TEST_F(PopupsTest, TheVeilCallsBackAtOnceWhenItIsAlreadyThere) {
    Uis::SplashScreen& splash = *Uis::SplashScreen::Instance();
    splash.Show();
    int called = 0;
    splash.ShowVeil(0.25f, {this, [&called] { ++called; }});
    // The first call answers only when its 0.25 second fade is over. The second finds the veil up
    // and answers inside the call itself, which is why no Wait stands before its check.
    EXPECT_EQ(called, 0);
    Wait(0.3f);
    EXPECT_EQ(called, 1);
    splash.ShowVeil(0.25f, {this, [&called] { ++called; }});
    EXPECT_EQ(called, 2);
    EXPECT_NEAR(splash.GetObject()->Search("Veil")->GetComponent<CanvasGroup>()->alpha, 0.9f, 1e-4);
}

} // namespace
} // namespace topsix
