/*
 * Types a text on the open on-screen keyboard through finger events. KeyCharacters cuts the text
 * into what single keys give, and TypeOnKeyboard calls Step for each piece until Step reports it
 * typed. Step taps a key, holds one for an alternative, or taps a panel key and returns false, so
 * that the next call finds the new panel on display. Keyboard and keys are therefore looked up
 * afresh in every step.
 */
#include "Typist.h"

#include "Device.h"
#include "Failure.h"
#include "engine/core/Utf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/pointers/Reach.h"
#include "input/hangul/Hangul.h"
#include "input/keyboards/ui/Key.h"
#include "input/keyboards/ui/KeyZoom.h"
#include "input/keyboards/ui/Line.h"
#include "input/keyboards/ui/Panel.h"
#include "input/keyboards/ui/UiKeyboard.h"

#include <algorithm>

namespace topsix::playtest {
namespace {

using namespace UiKeyboards;
using FingerPhase = platform::FingerEvent::Phase;
using KeyTypes = KeyboardKeyDefinition::KeyTypes;

/// A panel switch or a popup may take a frame to settle.
constexpr int framesToSettle = 2;

UiKeyboard& OpenKeyboard() {
    for (UiKeyboard* keyboard : Scenes::FindAll<UiKeyboard>())
        if (keyboard->IsOpened())
            return *keyboard;
    Fail("no on-screen keyboard is open");
}

std::vector<Key*> KeysOnDisplay(const UiKeyboard& keyboard) {
    std::vector<Key*> keys;
    for (Panel* panel : keyboard.Panels())
        if (panel->GetObject()->IsActive())
            for (Line* line : panel->Lines())
                for (Key* key : line->Keys())
                    keys.push_back(key);
    return keys;
}

// A tap gives a key's first value and a long press the others: for a key with e and é, é fits only
// when firstOnly is false. The type is tested before the values are read, so only Default keys
// need to have any.
bool Types(const KeyboardKeyDefinition& key, const std::string& character, bool firstOnly) {
    const std::vector<std::string>& values = key.keyTypeDefaultValues;
    return key.keyType == KeyTypes::Default &&
           (firstOnly ? values.front() == character : std::ranges::find(values, character) != values.end());
}

// Alternatives count as well, since a long press can reach them.
bool PanelTypes(const KeyboardPanelDefinition& panel, const std::string& character) {
    return std::ranges::any_of(panel.lines, [&](const KeyboardLineDefinition& line) {
        return std::ranges::any_of(line.keys, [&](const auto& key) { return Types(key, character, false); });
    });
}

// Fails with the obstacle that Reach names, so that a key without a reachable point is not tapped
// blindly.
Vec2 PointOn(SceneObject& object) {
    const Reach reach = Reach::ForTap(object);
    if (!reach.point)
        Fail("the key {} is {}", object.name, reach.obstacle);
    return *reach.point;
}

void Send(Device& device, FingerPhase phase, Vec2 point) {
    device.Send(platform::FingerEvent{.phase = phase, .x = point.x, .y = point.y});
}

// The character must be one of the key's values, which Step has checked. The finger stays down
// from the key to the alternative and lifts only there.
void LongPress(Device& device, Key& key, const std::string& character) {
    const Vec2 start = PointOn(*key.GetObject());
    Send(device, FingerPhase::Down, start);
    // The time comes from the keyboard's own settings, so the hold follows any change to them.
    device.Wait(key.Keyboard().GetKeyboardSettings()->holdStartDuration);
    device.Frames(framesToSettle);
    // The zooms are searched only now, after the popup has had its frames to settle.
    const auto zoom = std::ranges::find_if(key.KeyZooms(), [&](KeyZoom* each) { return each->Value() == character; });
    const Vec2 target = (*zoom)->GetRect()->WorldRect().Center();
    Send(device, FingerPhase::Move, target);
    Send(device, FingerPhase::Up, target);
}

/// Presses what types the character on the panel on display, or what leads to a panel that has it.
bool Step(Device& device, const std::string& character) {
    UiKeyboard& keyboard = OpenKeyboard();
    const std::vector<Key*> keys = KeysOnDisplay(keyboard);
    // The whole panel is tried for a plain tap before any long press, so a character with a key of
    // its own is never typed through another key's popup.
    for (bool firstOnly : {true, false})
        for (Key* key : keys)
            if (Types(key->KeyDefinition(), character, firstOnly)) {
                if (firstOnly)
                    device.Tap(PointOn(*key->GetObject()));
                else
                    LongPress(device, *key, character);
                return true;
            }
    const auto& panels = keyboard.GetKeyboardSettings()->panels;
    // Looks one switch ahead: the panel that a key opens must itself have the character. A panel
    // that merely leads on to the right one is not followed.
    for (Key* key : keys)
        if (key->KeyDefinition().keyType == KeyTypes::Panel &&
            PanelTypes(panels.at(static_cast<std::size_t>(key->KeyDefinition().keyTypePanelIndex)), character)) {
            device.Tap(PointOn(*key->GetObject()));
            device.Frames(framesToSettle);
            return false;
        }
    Fail("no key of the keyboard types \"{}\"", character);
}

/// The text as the keys type it: Korean letter by letter.
std::vector<std::string> KeyCharacters(std::string_view text) {
    int position = -1;
    const std::u16string letters = HangulText::CustomDisassemble(ToUtf16(text), position);
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < letters.size();) {
        // A character beyond the basic plane takes two UTF-16 units, the first from D800 to DBFF.
        // 😀 is D83D DE00, and D83D masked with FC00 gives D800, so both units stay together;
        // apart, neither would be valid text.
        const std::size_t length = (letters[i] & 0xFC00) == 0xD800 ? 2 : 1;
        characters.push_back(ToUtf8(letters.substr(i, length)));
        i += length;
    }
    return characters;
}

} // namespace

// Looks through all panels in the settings, without asking whether a key leads to them. An empty
// text gives true, but a keyboard must be open even then.
bool KeyboardTypes(std::string_view text) {
    const auto& panels = OpenKeyboard().GetKeyboardSettings()->panels;
    return std::ranges::all_of(KeyCharacters(text), [&](const std::string& character) {
        return std::ranges::any_of(panels, [&](const auto& panel) { return PanelTypes(panel, character); });
    });
}

void TypeOnKeyboard(Device& device, std::string_view text) {
    for (const std::string& character : KeyCharacters(text)) {
        // Counted anew for each character. Two panel switches are allowed, so the third step at
        // the latest must type it.
        int attempts = 0;
        while (!Step(device, character))
            if (++attempts > 2)
                Fail("no panel key leads to \"{}\"", character);
    }
}

} // namespace topsix::playtest
