/*
 * Draws the keyboard and reads pixels back to see that a pressed key shows a popup and that
 * holding it offers alternatives. The one test plays a single touch: down on E, a hold, a move to
 * an alternative and up, which types É. Shoot takes a new picture before the colours are checked
 * again, since the checks read the picture and not the scene.
 */
#include "engine/assets/Palette.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "input/keyboards/ui/Key.h"
#include "input/keyboards/ui/KeyZoom.h"
#include "input/keyboards/ui/Line.h"
#include "input/keyboards/ui/Panel.h"
#include "input/keyboards/ui/UiKeyboard.h"
#include "support/DrawingTest.h"

namespace topsix::UiKeyboards {
namespace {

using Phase = platform::FingerEvent::Phase;

/// Pictures of a pressed key and of a long press, in build/shots, beside the script's pictures of every layout.
class KeyboardLookTest : public DrawingTest {
protected:
    KeyboardLookTest() {
        host.display = {1080, 2340, {}, 420};
        Scenes::LoadNow("Keyboard", Scenes::Mode::Replace);
        Frames(2);
    }

    // Matches the first default value of a key, and the first such key in panel order wins.
    static Key& KeyFor(std::string_view value) {
        for (Panel* panel : Scenes::FindAll<UiKeyboard>().front()->Panels())
            for (Line* line : panel->Lines())
                for (Key* key : line->Keys())
                    if (key->KeyDefinition().keyTypeDefaultValues.front() == value)
                        return *key;
        throw std::runtime_error("no such key");
    }

    void Touch(Phase phase, Vec2 point) {
        host.events.emplace_back(platform::FingerEvent{phase, 0, point.x, point.y});
        Frames();
    }
};

TEST_F(KeyboardLookTest, APressedKeyRisesIntoAPopupAndAHoldSpreadsItsAlternatives) {
    const Rect key = KeyFor("E").GetRect()->WorldRect();
    // A pixel row so many key heights above the key's top: with a top at 500 and a height of 100,
    // 0.6 gives 560.
    const auto above = [&](float keys) { return RoundToInt(key.Max().y + key.size.y * keys); };
    Shoot();
    EXPECT_FALSE(Shows(RoundToInt(key.Center().x), above(0.6f), Color::White(), 0.1f));

    Touch(Phase::Down, key.Center());
    Shoot();
    SaveShot("keyboard_pressed");
    EXPECT_TRUE(Shows(RoundToInt(key.Center().x), above(0.6f), Color::White(), 0.1f));

    Wait(0.5f);
    const Rect accent = KeyFor("E").KeyZooms()[1]->GetRect()->WorldRect();
    Touch(Phase::Move, accent.Center());
    Shoot();
    SaveShot("keyboard_long_press");
    // Six pixels in from the corner, to read the key's background and not its letter.
    EXPECT_TRUE(Shows(RoundToInt(accent.min.x + 6), RoundToInt(accent.min.y + 6), *ParseColor("sun"), 0.05f));
    Touch(Phase::Up, accent.Center());
    EXPECT_EQ(Scenes::FindAll<UiKeyboard>().front()->Text(), "É");
}

} // namespace
} // namespace topsix::UiKeyboards
