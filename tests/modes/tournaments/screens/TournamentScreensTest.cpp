/*
 * Drives the bracket's screens from the search for a field to the paid prize, pressing their
 * button methods and reading what they show by object path. The number of pieces still missing
 * from the puzzle decides whether a prize holds pieces or coins in their place, so prize tests set
 * it before they show a prize. They then press a button and wait on the shared finish count, which
 * the prize screen's callback raises. Many presses are doubled, to hold that a continuation or a
 * payout happens once.
 */
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/text/Label.h"
#include "framework/cameras/VorlaCamera.h"
#include "match/cameras/CameraClone.h"
#include "match/screens/popups/MenuPuzzle.h"
#include "meta/PuzzleSets.h"
#include "meta/collections/puzzles/PuzzleLibrary.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/screens/MetaScreenTest.h"
#include "modes/tournaments/MenuTournamentTicket.h"
#include "modes/tournaments/screens/MenuHideTournoisContestant.h"
#include "modes/tournaments/screens/MenuTournamentClaimPrize.h"
#include "modes/tournaments/screens/MenuTournamentRemaining.h"
#include "modes/tournaments/screens/MenuTournamentSearching.h"
#include "modes/tournaments/screens/MenuTournamentVictory.h"

namespace topsix {
namespace {

/// The bracket's screens as the game ships them, with the band, the puzzle popup and the ticket, over a puzzle of ten
/// pieces whose scenery is still to be won.
class TournamentScreensTest : public MetaScreenTest {
protected:
    // The puzzle is provided before the managers that name its library are built, and both
    // managers are initialized before the screens exist. The grid of 5 by 2 gives the ten pieces
    // that the tests count on: SetPiecesMissing(10) means none unlocked.
    TournamentScreensTest() {
        ProvideBeachPuzzle(5, 2);
        Build("components: [SceneryManager: {sceneryLibrary: t/sceneries}, PuzzleManager: {puzzleLibrary: "
              "t/puzzles}]");
        Build("components: [Camera, CameraBrain, VorlaCamera]");
        SceneryManager::Instance()->Initialize();
        PuzzleManager::Instance()->Initialize();
        Screens(R"(  - use: screens/MenuTournamentSearching
  - use: screens/MenuTournamentRemaining
  - use: screens/MenuHideTournoisContestant
  - use: screens/MenuTournamentVictory
  - use: screens/MenuTournamentClaimPrize
  - use: screens/MenuPuzzle
  - use: screens/MenuTournamentTicket
  - use: screens/MenuCurrency
)");
    }

    static PuzzleElement& Puzzle() {
        return *PuzzleManager::Instance()->GetPuzzleLibrary()->GetElementByGuid("beach-puzzle");
    }
    // Sets the progress by what is left: of ten pieces, 2 missing means 8 unlocked, and 0 missing
    // means a whole puzzle. The argument must lie between 0 and 10. NextPiece comes last so that
    // it meets the new progress.
    static void SetPiecesMissing(int missing) {
        Puzzle().SetNumberOfPieceUnlocked(Puzzle().NumberOfPiece() - missing);
        PuzzleManager::Instance()->NextPiece();
    }
    // The path is searched from the screen's own object and must exist, since the result is
    // dereferenced at once. Text and Group also need their component on the object found.
    static bool Active(const UiBase& screen, std::string_view path) {
        return screen.GetObject()->Search(path)->IsActive();
    }
    static std::string Text(const UiBase& screen, std::string_view path) {
        return screen.GetObject()->Search(path)->GetComponent<Label>()->ShownText();
    }
    static CanvasGroup& Group(const UiBase& screen, std::string_view path) {
        return *screen.GetObject()->Search(path)->GetComponent<CanvasGroup>();
    }
    // Leaves the other fields at their defaults. The cup's color is an unusual one, so that it can
    // be recognized on the mesh.
    static TournamentData Prize(int money, int pieces) {
        TournamentData data;
        data.prizeMoney = money;
        data.prizePuzzle = pieces;
        data.cupColor = Color(0.3f, 0.5f, 1, 1);
        return data;
    }

    /// Shows the prize of the data, and counts the finish.
    MenuTournamentClaimPrize& ShowPrize(const TournamentData& data) {
        // Data and callback are set before Show, and the frames that follow let the labels catch
        // up, so the caller can read the screen at once. The finish count is not reset here and
        // adds up when a test shows several prizes.
        MenuTournamentClaimPrize& prize = *MenuTournamentClaimPrize::Instance();
        prize.SetTournamentData(data);
        prize.SetOnFinishCallback({this, [this] { ++finished; }});
        prize.Show();
        Frames();
        return prize;
    }
    /// Waits for the payout's end, taking the popup's "no" to a whole puzzle.
    void WaitForFinish(float limit = 30) {
        // Ends at the first finish or after about the limit, 300 waits of 0.1 seconds by default.
        // Running out of time is no failure here, so the caller has to check the count itself.
        for (float waited = 0; waited < limit && !finished; waited += 0.1f)
            Wait(0.1f);
    }

    // Stays a count rather than a flag, so that a payout ending twice shows as 2.
    int finished = 0;
};

TEST_F(TournamentScreensTest, TheSearchingCountFillsThenOneTapGoesOn) {
    MenuTournamentSearching& searching = *MenuTournamentSearching::Instance();
    int wentOn = 0;
    searching.SetContinueCallback({this, [&wentOn] { ++wentOn; }});
    searching.Show();
    searching.UpdateSearch(1, 16);
    Frames();
    EXPECT_EQ(Text(searching, "Counter/Card/Face/Count"), "1/16");
    EXPECT_FALSE(Active(searching, "Continue"));
    EXPECT_EQ(Group(searching, "Searching").alpha, 1);

    searching.UpdateSearch(16, 16);
    // The tap area is active from the call on, while the two groups cross-fade for half a second.
    // The wait of 0.6 seconds reaches past the fade's end.
    searching.SetModeCompleted(0.5f);
    EXPECT_TRUE(Active(searching, "Continue")) << "the tap counts at once";
    Wait(0.6f);
    EXPECT_EQ(Text(searching, "Counter/Card/Face/Count"), "16/16");
    EXPECT_EQ(Group(searching, "Searching").alpha, 0);
    EXPECT_EQ(Group(searching, "Continue/Tap").alpha, 1);
    searching.ButtonContinue();
    searching.ButtonContinue();
    EXPECT_EQ(wentOn, 1);

    // A duration of 0 switches back within the call, so no frame is needed before the checks.
    searching.SetModeSearch(0);
    EXPECT_FALSE(Active(searching, "Continue"));
    EXPECT_EQ(Group(searching, "Continue/Tap").alpha, 0);
}

TEST_F(TournamentScreensTest, TheRemainingCountRunsDownAndItsContinuationOutlastsAHide) {
    MenuTournamentRemaining& remaining = *MenuTournamentRemaining::Instance();
    remaining.Show();
    remaining.SetRemainingCount(16, 8, 3);
    std::vector<std::string> seen;
    // Samples the label after each step and keeps a text when it differs from the last one kept. A
    // skipped number or a step back up would therefore show in the list; 16 down to 8 makes nine
    // entries.
    for (int frame = 0; frame < 200; ++frame) {
        Frames();
        const std::string count = Text(remaining, "Remaining/Panel/Face/Count/Label");
        if (seen.empty() || seen.back() != count)
            seen.push_back(count);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"16", "15", "14", "13", "12", "11", "10", "9", "8"}));
    // A resumed bracket shows its field at once.
    remaining.SetRemainingCount(4, 4, 0);
    EXPECT_EQ(Text(remaining, "Remaining/Panel/Face/Count/Label"), "4");

    int wentOn = 0;
    remaining.SetContinueCallback({this, [&wentOn] { ++wentOn; }});
    remaining.DisplayTapToContinue();
    // The two waits bracket the delay: the prompt is still absent after 0.2 seconds and present
    // after 0.3.
    Wait(0.2f);
    EXPECT_FALSE(Active(remaining, "Continue"));
    Wait(0.1f);
    EXPECT_TRUE(Active(remaining, "Continue"));

    // The daily challenge hides the screen and shows it again on its return: the bracket still goes on, once.
    remaining.Hide();
    Wait(0.5f);
    // Showing the screen again does not bring the prompt back, so it has to be asked for anew. The
    // callback is not set again: reaching a count of 1 proves that it outlasted the hide.
    remaining.Show();
    Frames();
    EXPECT_FALSE(Active(remaining, "Continue"));
    remaining.DisplayTapToContinue();
    Wait(0.3f);
    remaining.ButtonContinue();
    remaining.ButtonContinue();
    EXPECT_EQ(wentOn, 1);
}

TEST_F(TournamentScreensTest, TheVictoryShowsThePlayersNameAndTakesNoTapInItsFirstSecond) {
    // Long, and ending in what could pass for markup: the label must show "<b>" as plain
    // characters.
    const std::string name = "Maximiliana-Anastasia von Wolkenstein-Trostburg <b>";
    Player().SetPlayerName(name);
    MenuTournamentVictory& victory = *MenuTournamentVictory::Instance();
    int wentOn = 0;
    victory.SetContinueCallback({this, [&wentOn] { ++wentOn; }});
    victory.Show();
    Frames();
    const Label& label = *victory.GetObject()->Search("Victory/Name/Text")->GetComponent<Label>();
    EXPECT_EQ(label.ShownText(), name);
    EXPECT_EQ(label.color, Settings::Instance()->playerContestantColor.ui);
    // Brackets the first second: no tap area at about 0.9 seconds, but one at about 1.1.
    Wait(0.9f);
    EXPECT_FALSE(Active(victory, "Continue"));
    Wait(0.2f);
    ASSERT_TRUE(Active(victory, "Continue"));
    victory.ButtonContinue();
    victory.ButtonContinue();
    EXPECT_EQ(wentOn, 1);
}

TEST_F(TournamentScreensTest, TheVeilDrawsOnlyTheFieldsLayerThroughACloneThatEndsWithTheHide) {
    MenuHideTournoisContestant& veil = *MenuHideTournoisContestant::Instance();
    veil.Show();
    Frames();
    ASSERT_TRUE(veil.CameraClone());
    const Camera& clone = *veil.CameraClone()->Camera();
    // The clone draws the veil's layer and nothing else, on a fully transparent background, so
    // that the rest of its picture stays see-through.
    EXPECT_EQ(clone.cullingMask, LayerMask::Only(veil.RenderLayer()));
    EXPECT_EQ(clone.backgroundColor, Color(0, 0, 0, 0));
    EXPECT_EQ(veil.CameraClone()->OriginalCamera(), VorlaCamera::Instance()->camera);
    EXPECT_EQ(Group(veil, "Field").alpha, 1);

    int faded = 0;
    veil.HideRawImage(1, {this, [&faded] { ++faded; }});
    // The callback belongs to the end of the one-second fade: not yet run at 0.9 seconds, run once
    // by 1.1.
    Wait(0.9f);
    EXPECT_EQ(faded, 0);
    Wait(0.2f);
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(Group(veil, "Field").alpha, 0);

    veil.Hide();
    Wait(0.5f);
    EXPECT_FALSE(veil.CameraClone());
    // No child may stay behind under the main camera's object, or clones would pile up with
    // repeated shows.
    EXPECT_EQ(VorlaCamera::Instance()->camera->GetObject()->Children().size(), 0u);
}

TEST_F(TournamentScreensTest, ThePrizeScreenAndTheTicketShowThePrizeByOneRule) {
    // The first four numbers are the inputs, the rest what the two screens must show. The flag for
    // the coins comes last with a default, so that just the row without coins has to name it.
    struct Case {
        int missing, prizeMoney, prizePuzzle, extra;
        bool pieceShown;
        std::string pieces, money, ticketPieces, ticketMoney;
        bool moneyShown = true;
    };
    // In the first row the doubled prize of 2 pieces fits into the ten missing, so the piece is
    // shown and the coins stay 500, or 1,000 on the ticket. In the second, 2 pieces do not fit
    // into 1 missing: the prize becomes 500 + 250 = 750 coins, and the ticket shows twice that,
    // 1,500. In the last, the same shortage with no coins and no extra leaves 0, and both rows are
    // hidden.
    const Case cases[] = {
        {10, 500, 1, 250, true, "1", "500", "2", "1,000"},
        // Too few pieces are left to pay the doubled prize: the coins stand in for them.
        {1, 500, 1, 250, false, "0", "750", "0", "1,500"},
        // No puzzle is in progress: the extra coins are paid once.
        {0, 500, 1, 250, false, "0", "750", "0", "1,500"},
        {1, 0, 1, 0, false, "0", "0", "0", "0", false},
    };
    MenuTournamentTicket& ticket = *MenuTournamentTicket::Instance();
    ticket.Show();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.money);
        SetPiecesMissing(each.missing);
        // Set, like the missing pieces, before either screen gets its data, so that both work from
        // this case's values.
        Settings::Instance()->tournamentPrizeExtraMoney = each.extra;
        MenuTournamentClaimPrize& prize = ShowPrize(Prize(each.prizeMoney, each.prizePuzzle));
        ticket.SetTournamentData(Prize(each.prizeMoney, each.prizePuzzle));
        Frames();
        EXPECT_EQ(prize.NumberOfPiece(), std::stoi(each.pieces));
        EXPECT_EQ(Active(prize, "Prize/Card/Face/Row/Piece"), each.pieceShown);
        EXPECT_EQ(Active(prize, "Prize/Card/Face/Row/Money"), each.moneyShown);
        EXPECT_EQ(Active(ticket, "Ticket/Prize/Row/Piece"), each.pieceShown);
        EXPECT_EQ(Active(ticket, "Ticket/Prize/Row/Money"), each.moneyShown);
        // A hidden row's label is not read, so its text is free.
        if (each.pieceShown) {
            EXPECT_EQ(Text(prize, "Prize/Card/Face/Row/Piece/Label"), each.pieces);
            EXPECT_EQ(Text(ticket, "Ticket/Prize/Row/Piece/Label"), each.ticketPieces);
        }
        if (each.moneyShown) {
            EXPECT_EQ(Text(prize, "Prize/Card/Face/Row/Money/Label"), each.money);
            EXPECT_EQ(Text(ticket, "Ticket/Prize/Row/Money/Label"), each.ticketMoney);
        }
    }
    const MeshRenderer& cup =
        *MenuTournamentClaimPrize::Instance()->GetObject()->Search("Cup")->GetComponent<MeshRenderer>();
    EXPECT_EQ(cup.GetColor(), Color(0.3f, 0.5f, 1, 1));
}

TEST_F(TournamentScreensTest, ATakePaysOnceEvenWhenTappedTwice) {
    SetPiecesMissing(10);
    MenuTournamentClaimPrize& prize = ShowPrize(Prize(500, 1));
    // The first press settles the choice. The second "no" and the late "yes" must neither pay
    // again nor ask for a video, which is why the placements stay empty.
    prize.ButtonNo();
    prize.ButtonNo();
    prize.ButtonYes();
    EXPECT_TRUE(placements.empty());
    // The coins are the player's, and saved, before they fly.
    EXPECT_EQ(Player().Currency(), 500);
    EXPECT_FALSE(Group(prize, "Buttons").interactable);
    WaitForFinish();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Player().Currency(), 500);
    EXPECT_EQ(Puzzle().NumberOfPieceUnlocked(), 1);
    EXPECT_FALSE(MenuPuzzle::Instance()->IsDisplayed());

    // The new run reads the coins from the save, which shows that the payment was written and not
    // just held in memory.
    Restart();
    EXPECT_EQ(Player().Currency(), 500);
}

TEST_F(TournamentScreensTest, OnlyAnEarnedVideoDoublesThePrizeAndATakeWaitsForItsAnswer) {
    SetPiecesMissing(10);
    MenuTournamentClaimPrize& prize = ShowPrize(Prize(500, 1));
    // The next video ends unearned: nothing is paid and the buttons open again, so the choice is
    // still free.
    videos = {false};
    prize.ButtonYes();
    EXPECT_EQ(Player().Currency(), 0);
    EXPECT_TRUE(Group(prize, "Buttons").interactable) << "the player may still take the single prize";

    Callback<bool> answer;
    // Keeps the callback instead of answering, so that the test decides when the video ends. Until
    // then another "yes" or a "no" must leave the coins at 0.
    PerRun<ScreenSeams>().showRewardedVideo = [&answer](const std::string&, Callback<bool> done) { answer = done; };
    prize.ButtonYes();
    prize.ButtonYes();
    prize.ButtonNo();
    EXPECT_EQ(Player().Currency(), 0);
    // The earned answer pays within the call: 500 doubled is 1,000. The "no" that follows comes
    // too late to add the single prize.
    answer.InvokeOnce(true);
    EXPECT_EQ(Player().Currency(), 1000);
    prize.ButtonNo();
    WaitForFinish();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Player().Currency(), 1000);
    EXPECT_EQ(Puzzle().NumberOfPieceUnlocked(), 2) << "two pieces, each in its popup";
}

TEST_F(TournamentScreensTest, TheSecondDoubledPieceCompletesThePuzzleAndWaitsForTheSceneryChoice) {
    // Exactly as many as the doubled prize needs: 1 piece doubled is 2, so pieces are still
    // offered, and 8 + 2 completes the ten.
    SetPiecesMissing(2);
    MenuTournamentClaimPrize& prize = ShowPrize(Prize(500, 1));
    ASSERT_EQ(prize.NumberOfPiece(), 1);
    videos = {true};
    prize.ButtonYes();
    // This wait is meant to run out. The payout stands still while the popup offers the scenery,
    // so the finish count must remain 0.
    WaitForFinish(15);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(Puzzle().IsCompleted());
    MenuPuzzle& popup = *MenuPuzzle::Instance();
    ASSERT_TRUE(popup.IsShownOrAlmost());
    EXPECT_TRUE(popup.GetObject()->Search("Column/Unlock")->IsActive());
    // Turning the offer down releases the payout, which then finishes and leaves the popup closed.
    popup.ButtonNo();
    WaitForFinish();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(popup.IsDisplayed());
}

} // namespace
} // namespace topsix
