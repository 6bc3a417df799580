/*
 * Feeds hand-made SDL events to an EventTranslator and compares what Take returns. The helpers
 * build mouse, touch and window events, and the tests check the order, numbering and coordinates
 * that come out. State such as fingers held down or a minimised window carries over from one event
 * to the next, so the order of the calls matters.
 */
#include "platform/desktop/EventTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace topsix::platform {
namespace {

using Phase = FingerEvent::Phase;

/// A wide window on a dense screen: the viewport is 900 by 1600 pixels and starts 550 from the left.
struct EventTranslatorTest : testing::Test {
    // The window has 1000 by 800 points and 2000 by 1600 pixels, so a point is two pixels wide.
    // The viewport is centred: (2000 - 900) / 2 = 550.
    EventTranslatorTest() { translator.Resize({1000, 800}, {2000, 1600}); }

    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        translator.Add({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    // Touch positions are fractions of the window, so 0.5 is its middle, inside the viewport.
    void Touch(Uint32 type, SDL_FingerID id) {
        translator.Add({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.5f, .y = 0.5f}});
    }
    void Window(Uint8 what) { translator.Add({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    EventTranslator translator;
};

TEST_F(EventTranslatorTest, TheLeftButtonIsAFingerInViewportPixels) {
    // Point 100 is about pixel 200, left of the viewport. A press that begins there gives nothing,
    // even when it is released inside, and neither does the right button.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
    Mouse(SDL_MOUSEBUTTONUP, 300, 700);
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 700, SDL_BUTTON_RIGHT);
    EXPECT_TRUE(translator.Take().empty());

    Mouse(SDL_MOUSEBUTTONDOWN, 300, 700);
    // Leaves the viewport with the button held: a finger that began inside is followed to its end.
    // The motion after the release is a hover.
    Mouse(SDL_MOUSEMOTION, 100, 700);
    Mouse(SDL_MOUSEBUTTONUP, 100, 700);
    Mouse(SDL_MOUSEMOTION, 300, 700);
    const std::vector<Event> events = translator.Take();
    std::vector<Phase> phases;
    for (const Event& event : events)
        phases.push_back(std::get<FingerEvent>(event).phase);
    ASSERT_EQ(phases, (std::vector{Phase::Down, Phase::Move, Phase::Up, Phase::Hover}));
    // The middle of the point counts: 300.5 * 2 - 550 = 51. The y axis runs upwards: 1600 - 700.5
    // * 2 = 199.
    EXPECT_NEAR(std::get<FingerEvent>(events[0]).x, 51, 0.01);
    EXPECT_NEAR(std::get<FingerEvent>(events[0]).y, 199, 0.01);
}

TEST_F(EventTranslatorTest, TouchesTakeTheLowestFreeNumber) {
    Touch(SDL_FINGERDOWN, 900);
    Touch(SDL_FINGERDOWN, 901);
    Touch(SDL_FINGERUP, 900);
    Touch(SDL_FINGERDOWN, 902);
    Touch(SDL_FINGERMOTION, 901);
    std::vector<int> numbers;
    for (const Event& event : translator.Take())
        numbers.push_back(std::get<FingerEvent>(event).finger);
    // 900 gets 0 and 901 gets 1. The lift of 900 frees 0 for 902, while 901 keeps its 1.
    EXPECT_EQ(numbers, (std::vector{0, 1, 0, 0, 1}));
}

TEST_F(EventTranslatorTest, MinimisingCancelsFingersAndPausesOnce) {
    // Restoring a window that was not minimised gives no event, and so do the second minimising
    // and the lift of the cancelled finger. Down, Cancel, Pause and Resume remain.
    Window(SDL_WINDOWEVENT_RESTORED);
    Touch(SDL_FINGERDOWN, 1);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Touch(SDL_FINGERUP, 1);
    Window(SDL_WINDOWEVENT_MAXIMIZED);
    const std::vector<Event> events = translator.Take();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(std::get<FingerEvent>(events[1]).phase, Phase::Cancel);
    EXPECT_EQ(std::get<LifeEvent>(events[2]), LifeEvent::Pause);
    EXPECT_EQ(std::get<LifeEvent>(events[3]), LifeEvent::Resume);
}

TEST_F(EventTranslatorTest, KeysKeepTheirPositionUnderAnyLayoutAndTextMayBeUnfinished) {
    // The layout types m on the key that a US keyboard marks with a semicolon; the position
    // follows the scancode.
    translator.Add({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_SEMICOLON, SDLK_m, KMOD_LSHIFT}}});
    translator.Add({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL}}});
    // SDL has the receiver of this event free its text, so it must be a heap copy and not a
    // literal.
    translator.Add({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup("하")}});
    const std::vector<Event> events = translator.Take();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(std::get<KeyEvent>(events[0]).position, ';');
    EXPECT_TRUE(std::get<KeyEvent>(events[0]).shift);
    EXPECT_EQ(std::get<KeyEvent>(events[1]).position, 0) << "a shortcut types nothing";
    EXPECT_EQ(std::get<TextEvent>(events[2]).text, "하");
    EXPECT_TRUE(std::get<TextEvent>(events[2]).composing);
}

} // namespace
} // namespace topsix::platform
