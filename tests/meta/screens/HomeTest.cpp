/*
 * Runs the shipped home screen with a small set of skins and puzzles and checks its gifts, its
 * play buttons, its bonus, its two layouts and its dealings with the currency band. Calls that
 * leave the home, such as videos, the tournament and the shop, go through `ScreenSeams`, which the
 * tests fill with their own functions to count the calls or hold back the answer. Many tests press
 * a button twice, because a reward or a start must happen once per offer.
 */
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/MetaScreenTest.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/home/MenuHome.h"

namespace topsix {
namespace {

/// The home with two gift skins: one of the active library, and one that only the other library has.
class HomeTest : public MetaScreenTest {
protected:
    // The assets come first, then the skin manager, then the screens, as each step looks up what
    // the one before has set up. The ghost is provided as an asset but left out of the library,
    // and it stands first among the gifts, so the home must pass over it to reach the chef.
    HomeTest() {
        for (const char* guid : {"plain", "chef", "ghost"})
            Assets::Provide(
                std::string("t/") + guid,
                fmt::format("{{guid: {}, smartSkinnedMeshData: {{mesh: {{parts: [{{sphere: 1}}]}}}}}}", guid));
        Assets::Provide("t/skins", "{saveName: TestSkins, defaultSkin: t/plain, elements: [t/plain, t/chef]}");
        Assets::Provide("t/puzzle", "{guid: p, numberOfPiece: 2}");
        Assets::Provide("t/puzzles", "{saveName: TestPuzzles, elements: [t/puzzle]}");
        Build("components: [SkinManager: {skinLibraries: [t/skins]}]");
        SkinManager::Instance()->Initialize();
        Screens(R"(
  - use: screens/MenuCurrency
  - use: screens/MenuHome
    components: [MenuHome: {rewardedGiftSkins: [t/ghost, t/chef]}]
)");
    }

    static MenuHome& Home() { return *MenuHome::Instance(); }
    bool Shown(std::string_view path) { return Home().GetObject()->Search(path)->IsActiveSelf(); }
    void ShowHome() {
        MenuCurrency::Instance()->Show();
        Home().Show();
        Frames();
    }
    // Called only by the tests that need a puzzle; until then the home has no piece to offer.
    void StartPuzzles() {
        Build("components: [PuzzleManager: {puzzleLibrary: t/puzzles}]");
        PuzzleManager::Instance()->Initialize();
    }
};

TEST_F(HomeTest, TheGiftIsASkinOfTheActiveLibraryThenAPieceThenNothing) {
    ShowHome();
    ASSERT_TRUE(Home().RewardedGiftSkin());
    EXPECT_EQ(Home().RewardedGiftSkin()->guid, "chef");
    // A single video is queued for two presses. The first makes the chef owned and uses up the
    // gift, so the second must not ask for another video.
    videos = {true};
    Home().ButtonRewardedSkin();
    Home().ButtonRewardedSkin();
    EXPECT_EQ(placements, std::vector<std::string>{"MainMenuSkinReward"});
    EXPECT_TRUE(SkinManager::Instance()->GetSkinById("chef")->IsOwned());
    EXPECT_FALSE(Home().RewardedGiftSkin());
    EXPECT_FALSE(Shown("Flying/Gift"));
    // The ghost is in no library of this run: no gift, and the piece only while a puzzle is in progress.
    EXPECT_FALSE(Shown("Flying/Piece"));
    StartPuzzles();
    // The puzzles arrive while the home is already on screen, so it is told to choose its gift
    // again.
    Home().UpdateRewardedGift();
    EXPECT_TRUE(Shown("Flying/Piece"));
}

TEST_F(HomeTest, APieceWhosePuzzleWasFinishedMeanwhileGrantsNothing) {
    StartPuzzles();
    ShowHome();
    // This replaces the queue that Screens installed, so it has to come after the fixture's
    // constructor. The puzzle is completed while the video is running, and only then is the video
    // reported as watched: the home must check for a current puzzle again when the answer comes.
    PerRun<ScreenSeams>().showRewardedVideo = [](const std::string&, Callback<bool> done) {
        PuzzleManager::Instance()->UnlockAllThePiece();
        done.Invoke(true);
    };
    Home().ButtonRewardedPuzzle();
    EXPECT_EQ(PuzzleManager::Instance()->CurrentPuzzleElement(), nullptr);
    EXPECT_FALSE(Shown("Flying/Piece"));
}

TEST_F(HomeTest, PlayStartsTheTournamentOnceUntilTheHomeIsBack) {
    int started = 0;
    PerRun<ScreenSeams>().playTournament = [&started] { ++started; };
    ShowHome();
    // Play and Join share one guard: three presses make one start. Showing the home again lifts
    // the guard, which gives the second.
    Home().ButtonPlay();
    Home().ButtonPlay();
    Home().ButtonJoin();
    EXPECT_EQ(started, 1);
    Home().Hide();
    Frames();
    ShowHome();
    Home().ButtonPlay();
    EXPECT_EQ(started, 2);
}

TEST_F(HomeTest, TheDailyBonusPaysOnceAndHidesForADay) {
    ShowHome();
    ASSERT_TRUE(Shown("Flying/Bonus"));
    Home().ButtonDailyBonus();
    // One press comes while the payout is still running and one after it, and the total stays at
    // 500. The interface must also be unblocked by the end, or the player could not go on.
    Home().ButtonDailyBonus();
    Wait(2);
    Home().ButtonDailyBonus();
    EXPECT_EQ(Player().Currency(), 500);
    EXPECT_FALSE(Shown("Flying/Bonus"));
    EXPECT_FALSE(VorlaUi::Instance()->IsBlocked());
    Home().Hide();
    Frames();
    ShowHome();
    EXPECT_FALSE(Shown("Flying/Bonus"));
}

TEST_F(HomeTest, ANameFromOutsideIsShownAsItIs) {
    const std::string name = "<color=red>Bobby</color> the very long named contestant of the studio";
    // The name is submitted before the home is shown, so it has to travel through the player's
    // data to the label. The colour tag must appear as plain characters: ShownText equal to the
    // name means that nothing was read as markup or cut.
    Home().OnInputFieldSubmit(name);
    ShowHome();
    const Label& label = *Home().GetObject()->Search("Header/Name/Field/Typed")->GetComponent<Label>();
    EXPECT_EQ(label.Text(), name);
    EXPECT_EQ(Player().RealPlayerName(), name);
    EXPECT_EQ(label.ShownText(), name);
}

TEST_F(HomeTest, TheTournamentModeFadesTheHeaderAndTakesTheBottomButtonsAway) {
    ShowHome();
    Home().SetModeTournament(0.8f);
    Wait(1);
    const SceneObject& hidden = *Home().GetObject()->Search("Bottom/Hidden");
    EXPECT_EQ(hidden.GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(hidden.GetComponent<CanvasGroup>()->interactable);
    // A duration of 0 applies at once, so no frame is needed before the checks.
    Home().SetModeDefault(0);
    EXPECT_EQ(hidden.GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(hidden.GetComponent<CanvasGroup>()->interactable);
}

TEST_F(HomeTest, TheShopTakesTheWholeBandInTheTournamentsLayoutAndOnlyTheKeysOnTheTitleScreen) {
    // Holds the shop's closing callback, so the test decides when the player comes back.
    Callback<> back;
    PerRun<ScreenSeams>().showShop = [&back](Callback<> done) { back = std::move(done); };
    ShowHome();
    const MenuCurrency& band = *MenuCurrency::Instance();
    SceneObject& keys = *band.GetObject()->Search("Band/Keys");
    Home().ButtonShop();
    Home().ButtonShop();
    // The band stays up on the title screen and only its keys go away; they return once the shop
    // calls back.
    Wait(0.6f);
    EXPECT_FALSE(keys.IsActiveSelf());
    back.InvokeOnce();
    Wait(0.6f);
    EXPECT_TRUE(keys.IsActiveSelf());
    EXPECT_TRUE(band.IsShownOrAlmost());

    // In the tournament's layout the band starts out hidden. The shop therefore has to bring it
    // up, with the coins alone, and take it away again on the way back.
    MenuCurrency::Instance()->Hide();
    Home().SetModeTournament(0);
    Frames();
    Home().ButtonShop();
    Frames();
    EXPECT_TRUE(band.IsShownOrAlmost());
    EXPECT_FALSE(keys.IsActiveSelf()) << "coins alone";
    back.InvokeOnce();
    Frames();
    EXPECT_FALSE(band.IsDisplayed());
}

TEST_F(HomeTest, ANotificationRewardIsPaidOnceOnTheNextShow) {
    ShowHome();
    Home().SetNotifReward();
    // Nothing is paid while the home stays open, however long that is; the reward waits for the
    // next Show. The third Show below finds it used up.
    Wait(1);
    EXPECT_EQ(Player().Currency(), 0);
    Home().Hide();
    Frames();
    ShowHome();
    Wait(1.5f);
    EXPECT_EQ(Player().Currency(), Settings::Instance()->notifPriceMoney);
    // The band's number must have counted up to the account as well, not just the account itself.
    EXPECT_EQ(MenuCurrency::Instance()->MoneyTextValue(), Player().Currency());
    Home().Hide();
    Frames();
    ShowHome();
    EXPECT_EQ(Player().Currency(), Settings::Instance()->notifPriceMoney);
}

} // namespace
} // namespace topsix
