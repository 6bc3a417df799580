/*
 * Checks the debugging aids shown over the game: a graph of frame rates and log counts, the frame
 * times behind such rates, the shortening of log messages, and a small console. The tests read the
 * texts of labels in the scene. Frames run between an action and its check wherever an overlay has
 * to catch up.
 */
#include "framework/debug/FrameTimes.h"
#include "framework/debug/LogText.h"
#include "framework/debug/MiniConsole.h"
#include "framework/debug/VorlaGraph.h"
#include "support/FrameworkTest.h"

#include <thread>

namespace topsix {
namespace {

using DebugOverlaysTest = FrameworkTest;

/// The texts of the labels below an object, in order.
std::vector<std::string> TextsBelow(SceneObject& object) {
    std::vector<std::string> texts;
    for (const Label* label : object.GetComponentsInChildren<Label>())
        texts.push_back(label->Text());
    return texts;
}

TEST_F(DebugOverlaysTest, TheGraphShowsOneOverlayAtATime) {
    const Handle<VorlaGraph> graph = VorlaGraph::Instance();
    graph->Hide();
    EXPECT_FALSE(graph->IsShown());

    graph->Show();
    // A second Show must not build a second overlay, which the count of children below checks.
    graph->Show();
    EXPECT_TRUE(graph->IsShown());
    Wait(1);
    ASSERT_EQ(graph->GetObject()->Children().size(), 1u);
    SceneObject& overlay = *graph->GetObject()->Children()[0];
    EXPECT_THAT(TextsBelow(overlay), testing::IsSupersetOf({"60 FPS", "16.7 ms   min 60   max 60"}));

    Log::Warning("a slow shader");
    Log::Error("a lost file\nwith more");
    // Takes the error that was logged on purpose out of the test's own list; the overlay still
    // counts it.
    TakeErrors();
    Frames();
    EXPECT_THAT(TextsBelow(overlay), testing::IsSupersetOf({"warnings 1   errors 1", "a lost file"}));

    graph->Hide();
    EXPECT_FALSE(graph->IsShown());
    // IsShown changes at once, but the overlay's object is checked for only after a frame.
    Frames();
    EXPECT_TRUE(graph->GetObject()->Children().empty());
}

TEST_F(DebugOverlaysTest, FrameTimesKeepTheLastFramesAndTheirRates) {
    // With room for three, the fourth time pushes out 0.01, so index 0 is the oldest one kept. The
    // average rate is frames over total time, 3 / 0.11 = 27.3, and not the mean of 50, 25 and 20.
    // Without any frames it is 0.
    FrameTimes times(3);
    EXPECT_EQ(times.AverageRate(), 0);
    for (const float seconds : {0.01f, 0.02f, 0.04f, 0.05f})
        times.Add(seconds);
    ASSERT_EQ(times.Count(), 3);
    EXPECT_FLOAT_EQ(times[0], 0.02f);
    EXPECT_FLOAT_EQ(times.Newest(), 0.05f);
    EXPECT_FLOAT_EQ(times.AverageRate(), 3 / 0.11f);
    EXPECT_FLOAT_EQ(times.LowestRate(), 20);
    EXPECT_FLOAT_EQ(times.HighestRate(), 50);
}

TEST_F(DebugOverlaysTest, LogMessagesAreShortenedToOneLineOfWholeCharacters) {
    // The limit counts characters and not bytes, and the ellipsis comes on top of it: "été " is
    // four characters in six bytes. A text that just fits gets no ellipsis, and a character of
    // four bytes is never cut.
    EXPECT_EQ(LogText::Shortened("short", 5), "short");
    EXPECT_EQ(LogText::Shortened("first\nsecond", 40), "first");
    EXPECT_EQ(LogText::Shortened("été à Zürich", 4), "été …");
    EXPECT_EQ(LogText::Shortened("\xF0\x9F\x8E\x89\xF0\x9F\x8E\x89!", 1), "\xF0\x9F\x8E\x89…");
}

class MiniConsoleTest : public FrameworkTest {
protected:
    MiniConsoleTest() {
        console = MiniConsole::Instance();
        Frames();
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> texts;
        // The lines are siblings of the default line. The line's own flag is read because the
        // console may be hidden while it collects.
        for (const SceneObject* line : console->defaultLine->GetObject()->Parent()->Children())
            if (line->IsActiveSelf())
                texts.push_back(line->GetComponent<MiniConsoles::Line>()->text->Text());
        return texts;
    }

    Handle<MiniConsole> console;
};

TEST_F(MiniConsoleTest, CollectsWhileHiddenAndShowsTheFramesTextsAfterIt) {
    EXPECT_FALSE(console->displayObject->IsActive());
    for (const char* text : {"one", "two", "three"})
        console->Log(text);
    // Log only hands the text over; the lines change in the next frame.
    EXPECT_TRUE(Lines().empty());
    Frames();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "two", "three"}));

    console->Show();
    EXPECT_TRUE(console->displayObject->IsActive());
    console->Hide();
    EXPECT_FALSE(console->displayObject->IsActive());
}

TEST_F(MiniConsoleTest, ShowsWhatAnyThreadHandsItAndNothingOfTheEngineLog) {
    // The thread is joined before the frame runs, so its text is sure to have been handed over by
    // then.
    std::thread([&] {
        console->Log("from a thread");
        Log::Warning("low on memory");
    }).join();
    Log::Info("loaded");
    Frames();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"from a thread"}));
}

TEST_F(MiniConsoleTest, KeepsTheNewestLinesAndReusesTheOldest) {
    // Five texts come in one frame and a sixth in the next, so both ways of going past the limit
    // are covered. The count of children shows that line objects are reused and don't grow with
    // the texts.
    console->maxLines = 3;
    for (int i = 0; i < 5; ++i)
        console->Log(std::to_string(i));
    Frames();
    console->Log("5");
    Frames();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_EQ(console->defaultLine->GetObject()->Parent()->Children().size(), 5u);
}

} // namespace
} // namespace topsix
