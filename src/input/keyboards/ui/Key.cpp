/*
 * Runs one key from press to action. `OnPointerDown` records the finger, and `Press` draws the
 * touched state and starts a routine that reveals the alternatives and repeats deletions once the
 * hold has lasted long enough. The lift, a second finger or the disabling of a typing key leads to
 * `Commit`, which restores the resting look and then acts through the keyboard. Two strings can
 * replace the default value: one is filled on revealing, the other by the alternative under the
 * finger. `Initialize` must come before `UpdateSize`, which reads the definition and keyboard that
 * it stores.
 */
#include "input/keyboards/ui/Key.h"

#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "input/keyboards/ui/KeyZoom.h"
#include "input/keyboards/ui/Line.h"
#include "input/keyboards/ui/Panel.h"
#include "input/keyboards/ui/UiKeyboard.h"

#include <cmath>

namespace topsix::UiKeyboards {
namespace {

using KeyTypes = KeyboardKeyDefinition::KeyTypes;

/// The popup's anchor and pivot along x, by alignment.
float AlignedX(KeyboardKeyDefinition::ZoomAlignementTypes alignment) {
    switch (alignment) {
    case KeyboardKeyDefinition::ZoomAlignementTypes::Left: return 0;
    case KeyboardKeyDefinition::ZoomAlignementTypes::Center: return 0.5f;
    case KeyboardKeyDefinition::ZoomAlignementTypes::Right: return 1;
    }
    return 0.5f;
}

} // namespace

void Key::Initialize(Line& owner, const KeyboardKeyDefinition& definition) {
    line = &owner;
    keyboard = &owner.GetPanel().Keyboard();
    keyDefinition = &definition;
    const KeyboardSettings& settings = *keyboard->GetKeyboardSettings();
    // Resolved first, because the colours read below come from this result.
    definition.InitializeColors(settings);

    buttonBackgroundRectangle->color = definition.BackgroundDefaultColor();
    zoomBackgroundRectangle->color = definition.BackgroundDefaultColor();
    zoomBackgroundRectangle->GetObject()->SetActive(false);

    const auto count = static_cast<int>(definition.keyTypeDefaultValues.size());
    // An alternative is selectable only if there is a choice. With the first value hidden, two
    // values leave just one, which a release types anyway, so it takes three.
    const bool selectable = definition.hideDefaultDuringZoom ? count > 2 : count != 1;
    if (definition.keyType == KeyTypes::Default)
        for (const std::string& value : definition.keyTypeDefaultValues) {
            KeyZoom& zoom = *defaultKeyZoom->Clone();
            zoom.GetObject()->SetAsLastSibling();
            keyZooms.emplace_back(&zoom);
            zoom.Initialize(*this, value, selectable);
        }
    // Rounds up: 5 values with 3 to a row give (5 + 3 - 1) / 3 = 2. `Reveal` applies this count
    // again after `Press` has set the grid to 1.
    gridConstraintCount = (count + settings.numberByRowZoom - 1) / settings.numberByRowZoom;
    zoomGrid->SetConstraintCount(gridConstraintCount);

    const bool sprite = definition.displayType == KeyboardKeyDefinition::DisplayTypes::Sprite;
    textCenter->GetObject()->SetActive(!sprite);
    imageCenter->GetObject()->SetActive(sprite);
    if (sprite) {
        imageCenter->sprite = definition.displayTypeSpriteDefaultIcon;
        imageCenter->color = definition.LabelColor();
        imageCenter->GetObject()->SetLocalRotation(AngleAxis(definition.spriteInverted ? 180.f : 0.f, axisForward));
    } else {
        if (settings.font)
            textCenter->SetFont(settings.font);
        textCenter->SetText(definition.displayTypeTextLabel);
        textCenter->color = definition.LabelColor();
    }
}

void Key::UpdateSize(float width, float height) {
    const KeyboardSettings& settings = *keyboard->GetKeyboardSettings();
    const Vec2 size{keyDefinition->size * width, height};
    // A key outside the automatic layout gets its size directly, as a preferred size would have no
    // effect on it.
    if (LayoutElement::IsIgnored(*GetObject()))
        GetRect()->SetSize(size);
    else
        layoutElement->SetPreferredSize(size);

    // Half the gap plus half a unit on each side: with a spacing of 6 the margin is 3.5, so the
    // areas of two neighbours cover the gap and overlap by 1.
    const Vec2 margin{settings.spacing * 0.5f + 0.5f, settings.spacingUp * 0.5f + 0.5f};
    fakeRaycastImage->GetRect()->SetOffsets(-margin, margin);

    const float mean = (width + height) / 2;
    // Kept in the field because `Press` and `Unpress` reshape the corners from it. A width of 60
    // and a height of 80 give a mean of 70, so a factor of 0.1 makes the radius 7.
    radius = mean * settings.radiusFactor;
    buttonBackgroundRectangle->radius = RectangleShape::Corners::All(radius);
    buttonBackgroundRectangle->shadow.distance = mean * settings.shadowFactor;
    textCenter->SetFontSize(mean * settings.fontFactor);
    imageCenter->GetObject()->SetLocalScale(settings.iconFactor);

    zoomGrid->SetCellSize({width, height});
    for (KeyZoom* zoom : keyZooms)
        if (zoom)
            zoom->UpdateSize(mean * settings.fontZoomFactor);
    zoomBackgroundRectangle->shadow.distance = mean * settings.shadowFactor;
    zoomBackgroundRectangle->radius = RectangleShape::Corners::All(radius);
}

// Clears only a value that is still the given one: if the finger has already entered another
// alternative, the late exit from the old one must not wipe the new choice.
void Key::ResetOverrideValueIf(const std::string& value) {
    if (overrideValue == value)
        overrideValue.clear();
}

void Key::OnPointerDown(const PointerEvent& event) {
    if (!keyDefinition)
        return;
    // A second finger on a key that is still held completes the first press, so both taps count.
    if (IsPressed())
        Commit();
    keyboard->KeyPressed(*this);
    pressedFinger = event.finger;
    Press();
}

void Key::OnPointerUp(const PointerEvent& event) {
    if (pressedFinger == event.finger)
        Commit();
}

void Key::Press() {
    const KeyboardSettings& settings = *keyboard->GetKeyboardSettings();
    revealed = false;
    overrideHideDefault.clear();
    overrideValue.clear();
    if (keyDefinition->zoomAtDown) {
        // Before the hold has lasted long enough, the popup shows only the first value, and no
        // alternative can catch the finger.
        zoomGrid->SetConstraintCount(1);
        for (std::size_t i = 0; i < keyZooms.size(); ++i) {
            if (i == 0)
                keyZooms[i]->Show();
            else
                keyZooms[i]->Hide();
            keyZooms[i]->SetReachable(false);
        }
        // Stretches the background upwards by the same 2 * radius that lifts the popup below, and
        // squares its top corners, so that key and popup join into one shape.
        buttonBackgroundRectangle->GetRect()->SetOffsets(Vec2(0), {0, 2 * radius});
        buttonBackgroundRectangle->radius.topLeft = buttonBackgroundRectangle->radius.topRight = 0;
        const float x = AlignedX(keyDefinition->zoomAlignement);
        zoomBackgroundRectangle->GetRect()->Set({x, 1}, {x, 1}, {x, 0}, {0, 2 * radius},
                                                zoomBackgroundRectangle->GetRect()->SizeDelta());
        RectangleShape::Corners corners = RectangleShape::Corners::All(radius);
        // On the side where the popup is flush with the key, its bottom corner is square too; a
        // centred popup keeps both round.
        corners.bottomLeft = x == 0 ? 0 : radius;
        corners.bottomRight = x == 1 ? 0 : radius;
        zoomBackgroundRectangle->radius = corners;
        zoomBackgroundRectangle->GetObject()->SetActive(true);
    } else {
        buttonBackgroundRectangle->color = keyDefinition->BackgroundTouchColor();
    }
    if (keyDefinition->displayType == KeyboardKeyDefinition::DisplayTypes::Sprite &&
        keyDefinition->displayTypeSpriteTouchIcon)
        imageCenter->sprite = keyDefinition->displayTypeSpriteTouchIcon;
    holdClear = false;

    const double pressedAt = Time::Now();
    double nextHold = pressedAt + settings.holdStartDuration;
    holdRoutine.Stop();
    // Runs until `Unpress` stops it, and `nextHold` persists between its turns. For a press at 10
    // s, a start of 0.5 and an interval of 0.1, the first `Hold` comes on the first turn from 10.5
    // on. The next counts from that turn's time, so a slow frame causes no burst of deletions.
    holdRoutine = Routine::Start(this, [this, pressedAt, nextHold]() mutable {
        const KeyboardSettings& settings = *keyboard->GetKeyboardSettings();
        const double now = Time::Now();
        if (keyDefinition->zoomAtDown && !revealed && now - pressedAt >= settings.holdStartDuration)
            Reveal();
        if (now >= nextHold) {
            Hold();
            nextHold = now + settings.holdIntervalDuration;
        }
        return true;
    });
}

void Key::Reveal() {
    revealed = true;
    zoomGrid->SetConstraintCount(gridConstraintCount);
    const bool hideFirst = keyDefinition->hideDefaultDuringZoom && keyZooms.size() > 1;
    for (std::size_t i = 0; i < keyZooms.size(); ++i) {
        if (i == 0 && hideFirst)
            keyZooms[i]->Hide();
        else
            keyZooms[i]->Show();
        keyZooms[i]->SetReachable(true);
    }
    // With the first value hidden, a release without sliding types the second. The index is valid
    // because there is one zoom for each value.
    if (hideFirst)
        overrideHideDefault = keyDefinition->keyTypeDefaultValues[1];
}

void Key::Hold() {
    if (keyDefinition->keyType == KeyTypes::Clear) {
        // Tells `Act` that the hold has already deleted, so that the release does not remove one
        // more.
        holdClear = true;
        keyboard->RemoveCharacter(1);
    }
}

void Key::Commit() {
    if (!IsPressed() || !keyDefinition)
        return;
    // Cleared before anything else: if `Act` switches the panel and this key is disabled,
    // `OnDisable` finds no press and does not commit twice.
    pressedFinger.reset();
    Unpress();
    keyboard->KeyReleased(*this);
    Act();
}

void Key::Unpress() {
    holdRoutine.Stop();
    if (keyDefinition->zoomAtDown) {
        zoomBackgroundRectangle->GetObject()->SetActive(false);
        buttonBackgroundRectangle->GetRect()->SetOffsets(Vec2(0), Vec2(0));
        for (KeyZoom* zoom : keyZooms)
            if (zoom) {
                zoom->ResetKeyZoom();
                // Comes before `Act`, and makes `KeyZoom::OnPointerExit` ignore a later exit, so
                // the chosen value is still there to be typed.
                zoom->SetReachable(false);
            }
        buttonBackgroundRectangle->radius = RectangleShape::Corners::All(radius);
    } else {
        buttonBackgroundRectangle->color = keyDefinition->BackgroundDefaultColor();
    }
    if (keyDefinition->displayType == KeyboardKeyDefinition::DisplayTypes::Sprite)
        imageCenter->sprite = keyDefinition->displayTypeSpriteDefaultIcon;
    revealed = false;
}

void Key::Act() {
    // Should a call below unclone this key, `keyDefinition` becomes null, while this reference
    // still reaches the layout's definition for the `switchPanel` test.
    const KeyboardKeyDefinition& definition = *keyDefinition;
    UiKeyboard& owner = *keyboard;
    switch (definition.keyType) {
    case KeyTypes::Default: {
        // The alternative under the finger wins over the second value set by `Reveal`, which wins
        // over the first value. `front` relies on `Check` having required at least one value.
        std::string value = definition.keyTypeDefaultValues.front();
        if (!overrideHideDefault.empty())
            value = std::exchange(overrideHideDefault, {});
        if (!overrideValue.empty())
            value = std::exchange(overrideValue, {});
        owner.AddCharacter(value);
        break;
    }
    case KeyTypes::Clear:
        if (!holdClear)
            owner.RemoveCharacter(1);
        break;
    case KeyTypes::Enter: owner.Submit(); break;
    // Returns at once, so that a set `switchPanel` does not switch a second time.
    case KeyTypes::Panel: owner.SwitchPanel(definition.keyTypePanelIndex); return;
    }
    if (definition.switchPanel)
        owner.SwitchPanel(definition.keyTypePanelIndex);
}

void Key::OnDisable() {
    // A panel switched away under a finger: what it pressed still counts, unless the keyboard is going.
    if (IsPressed() && keyDefinition && keyDefinition->keyType == KeyTypes::Default && keyboard &&
        !keyboard->IsDoomed())
        Commit();
    else if (IsPressed()) {
        // Other key types drop the press without deleting, submitting or switching.
        pressedFinger.reset();
        Unpress();
    }
}

void Key::OnUnclone() {
    for (KeyZoom* zoom : keyZooms)
        if (zoom)
            zoom->Unclone();
    keyZooms.clear();
    pressedFinger.reset();
    holdRoutine.Stop();
    overrideHideDefault.clear();
    overrideValue.clear();
    revealed = false;
    // `UpdateSize` takes another path for a key that ignores the layout, so a reused key must not
    // keep that state.
    if (layoutElement)
        layoutElement->SetIgnoreLayout(false);
    if (buttonBackgroundRectangle)
        buttonBackgroundRectangle->GetRect()->SetOffsets(Vec2(0), Vec2(0));
    // With no definition, `OnPointerDown` ignores the key until `Initialize` runs again.
    keyDefinition = nullptr;
}

} // namespace topsix::UiKeyboards
