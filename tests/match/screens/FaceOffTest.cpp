/*
 * Checks the face-off before a match, with its name roulette and countdown, and the tutorial and
 * hint cards. The fixture loads the screens, then a match with a named opponent, so a test can
 * show a screen straight away. Animations are driven by Wait and Frames, and their ends are seen
 * through callbacks that raise a counter. That counter also shows whether a callback came more
 * than once. Several tests read the laid-out text to see that long or marked-up names stay whole
 * and fit.
 */
#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/Mask.h"
#include "framework/localization/elements/ElementKinds.h"
#include "input/answers/MenuInputBottom.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Settings.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/screens/intros/MenuHintTuto.h"
#include "match/screens/intros/MenuRound1Searching.h"
#include "match/screens/intros/MenuTutorial.h"
#include "meta/screens/MetaScreenTest.h"
#include "modes/tournaments/TournamentData.h"

#include <algorithm>

namespace topsix {
namespace {

/// The face-off and the tutorial cards, as the game ships them, over a match whose opponent has a name that no list
/// of the locale holds.
class FaceOffTest : public MetaScreenTest {
protected:
    FaceOffTest() {
        Screens("  - use: screens/MenuRound1Searching\n  - use: screens/MenuTutorial\n  - use: "
                "screens/MenuHintTuto\n  - use: screens/MenuInputBottom\n");
        Matches::MatchManager& manager = *Matches::MatchManager::Instance();
        Matches::Match& match = manager.LoadMatch(*manager.GetMatchTemplate());
        auto opponent = std::make_shared<ContestantData>();
        opponent->type = ContestantTypes::Opponent;
        // The accented letter and the tags make the name a test of plain drawing: markup taken as
        // such would vanish from the shown text.
        opponent->name = "Zéphyrine <b>of the Long Names</b>";
        match.SetOpponentContestantData(opponent);
    }

    static MenuRound1Searching& FaceOff() { return *MenuRound1Searching::Instance(); }
    static const Label& OpponentName() {
        return *FaceOff().GetObject()->Search("OpponentName/Name/Text")->GetComponent<Label>();
    }

    /// Seconds until `done` has been called, within a frame; -1 if it is never called.
    float Until(const int& done, float limit = 10) {
        // The counter is looked at before each wait, so a callback that has already come gives 0.
        // It is taken by reference because the callback changes it while Wait runs.
        for (float seconds = 0; seconds < limit; seconds += 1.f / 60) {
            if (done)
                return seconds;
            Wait(1.f / 60);
        }
        return -1;
    }
};

TEST_F(FaceOffTest, TheRouletteFlashesNamesOfTheLocaleThenSettlesOnTheOpponentsOnce) {
    const std::vector<std::string>& names = Settings::Instance()->playerNames->GetCurrent();
    ASSERT_GT(names.size(), 2u);
    FaceOff().Show();
    // More steps than names: the list starts over.
    FaceOff().searchingNumberOfName = static_cast<int>(names.size()) + 2;
    // Gives each name a tenth of a second, whatever the length of the locale's list.
    FaceOff().searchingDuration = 0.1f * static_cast<float>(FaceOff().searchingNumberOfName);
    int settled = 0;
    FaceOff().PlaySearchOpponent({this, [&settled] { ++settled; }});
    std::vector<std::string> shown;
    // Half a step of delay puts each reading in the middle of a name's turn, away from the moment
    // of change.
    Wait(0.05f);
    for (int i = 0; i < FaceOff().searchingNumberOfName; ++i) {
        shown.push_back(OpponentName().Text());
        Wait(0.1f);
    }
    for (const std::string& name : shown)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // Index size() is the first step after the whole list, so it must repeat entry 0, and the one
    // after it entry 1.
    EXPECT_EQ(shown[names.size()], shown[0]);
    EXPECT_EQ(shown[names.size() + 1], shown[1]);

    // The readings end 0.05 seconds after the last name's turn, so 0.35 more means that the
    // opponent's name settles about 0.4 seconds after the roulette.
    EXPECT_NEAR(Until(settled), 0.35f, 0.05f);
    // The extra second would reveal a second call.
    Wait(1);
    EXPECT_EQ(settled, 1);
    // The name from outside is drawn as it is.
    EXPECT_EQ(OpponentName().ShownText(), "Zéphyrine <b>of the Long Names</b>");
}

TEST_F(FaceOffTest, LongNamesShrinkIntoTheirPillsAndWhatIsLongerStillIsCutAtTheirEdge) {
    const std::string longName = "Maximilian <i>von</i> Habsburg";
    Matches::Match& match = *Matches::MatchManager::Instance()->CurrentMatch();
    // Both sides get the same long name, tags included, so the two pills are held to the same
    // rule.
    for (const ContestantTypes type : {ContestantTypes::Player, ContestantTypes::Opponent}) {
        auto contestant = std::make_shared<ContestantData>();
        contestant->type = type;
        contestant->name = longName;
        (type == ContestantTypes::Player ? match.SetPlayerContestantData(contestant)
                                         : match.SetOpponentContestantData(contestant));
    }
    FaceOff().Show();
    Frames();
    for (const char* path : {"PlayerName/Text", "OpponentName/Name/Text"}) {
        const SceneObject& text = *FaceOff().GetObject()->Search(path);
        const Label& label = *text.GetComponent<Label>();
        EXPECT_EQ(label.ShownText(), longName) << path;
        // The text as laid out must fit the label's own rectangle; half a unit is allowed for
        // rounding.
        EXPECT_LE(label.GetLayout().Bounds().size.x, text.GetComponent<RectTransform>()->LocalRect().size.x + 0.5f)
            << path;
    }
    // Shrinking may not be enough for a longer name, so the pill needs a Mask to cut what is left
    // over.
    for (const char* pill : {"PlayerName", "OpponentName"})
        EXPECT_TRUE(FaceOff().GetObject()->Search(pill)->GetComponent<Mask>()) << pill;
}

TEST_F(FaceOffTest, TheCountdownCallsBackOnceAfterGoAndFasterAfterTheFirstMatch) {
    // The second time is three quarters of the first: 3.5 * 0.75 = 2.625. The unplayed case has to
    // come first, because the finished series added for the other stays on the player.
    for (const auto& [seriesDone, seconds] : {std::pair{false, 3.5f}, {true, 2.625f}}) {
        if (seriesDone)
            Player().IncrementSeriesNum(1);
        FaceOff().Show();
        int called = 0;
        FaceOff().PlayCountdown({this, [&called] { ++called; }});
        EXPECT_NEAR(Until(called), seconds, 0.05f) << seriesDone;
        Wait(2);
        EXPECT_EQ(called, 1);
        FaceOff().Hide();
        Wait(1);
    }
}

TEST_F(FaceOffTest, EachCardsButtonCallsBackOnceAndLeavesTheHidingToItsCaller) {
    MenuTutorial& tutorial = *MenuTutorial::Instance();
    MenuHintTuto& hint = *MenuHintTuto::Instance();
    int continued = 0, finished = 0;
    tutorial.Show();
    hint.Show();
    tutorial.SetContinueCallback({this, [&continued] { ++continued; }});
    hint.SetOnFinishCallback({this, [&finished] { ++finished; }});
    // The second tap finds the callback already used, so both counters stay at one.
    for (int tap = 0; tap < 2; ++tap) {
        tutorial.ButtonContinue();
        hint.ButtonContinue();
    }
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(finished, 1);
    Wait(1);
    // A second after the taps the cards are still up: hiding them is left to whoever set the
    // callback.
    EXPECT_TRUE(tutorial.IsShownOrAlmost());
    EXPECT_TRUE(hint.IsShownOrAlmost());
}

TEST_F(FaceOffTest, TheHintsSpotlightClosesInOnTheBulbAndKeepsToIt) {
    Matches::MatchManager::Instance()->CurrentMatch()->HintGive(true);
    MenuInputBottom& bar = *MenuInputBottom::Instance();
    bar.Show();
    MenuHintTuto& spotlight = *MenuHintTuto::Instance();
    spotlight.Show();
    const Handle<SceneObject> card = spotlight.GetObject()->Search("Content");
    const Handle<SceneObject> light = spotlight.GetObject()->Search("Content/Light");
    const Handle<SceneObject> bulb = bar.HintButtonRectTransform()->GetObject();
    Frames();
    // The light starts wide and shrinks to scale 1 within 0.6 seconds, so this has to be read in
    // the first frames.
    EXPECT_GT(light->LocalScale().x, 2);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(light->LocalScale().x, 1);
    EXPECT_EQ(card->Position(), bulb->Position());
    // The bar moves, and the card goes with it.
    const Vec3 before = bulb->Position();
    bar.GetObject()->Search("Body")->SetLocalPosition(Vec3(0, 300, 0));
    Frames();
    // Without proof that the bulb has moved, the next comparison would also hold for a card that
    // stands still.
    EXPECT_NE(bulb->Position(), before);
    EXPECT_EQ(card->Position(), bulb->Position());
    spotlight.Hide();
    Wait(0.6f);
    // Hiding runs the closing backwards and opens the light to scale 5.
    EXPECT_FLOAT_EQ(light->LocalScale().x, 5);
}

TEST_F(FaceOffTest, TheTournamentsCardNamesTheWorldInTheLocalesWords) {
    MenuTutorial& tutorial = *MenuTutorial::Instance();
    TournamentData world;
    // The kind of name is the one field set here, and it is enough to get the word from the
    // locale.
    world.nameType = TournamentData::NameTypes::World;
    tutorial.SetTournamentText(world);
    tutorial.Show();
    Frames();
    EXPECT_EQ(tutorial.GetObject()->Search("Place/Name")->GetComponent<Label>()->ShownText(), "WORLD");

    // A place from the lookup, however long, stays on the card.
    SceneObject& name = *tutorial.GetObject()->Search("Place/Name");
    Label& label = *name.GetComponent<Label>();
    // The first name is a single word with no place to break; the second has spaces. Both must
    // keep their full text and fit the width.
    for (const std::string place : {"LLANFAIRPWLLGWYNGYLLGOGERYCHWYRNDROBWLLLLANTYSILIOGOGOGOCH",
                                    "THE VERY LONG BOROUGH OF SAINT SOMETHING UNDER THE HILL"}) {
        label.SetText(place);
        Frames();
        EXPECT_LE(label.GetLayout().Bounds().size.x, name.GetComponent<RectTransform>()->LocalRect().size.x + 0.5f)
            << place;
        EXPECT_EQ(label.ShownText(), place);
    }
}

} // namespace
} // namespace topsix
