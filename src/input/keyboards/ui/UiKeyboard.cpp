/*
 * Runs the on-screen keyboard: it makes panels from the layout, shows one of them and turns
 * touches and physical keys into edits of the text. By default every panel is generated at once
 * and switching only shows another. In on-demand mode SwitchPanel makes the single panel, and
 * Close removes it. Edits go through the layout's editing strategy, which receives this keyboard
 * to work on.
 */
#include "input/keyboards/ui/UiKeyboard.h"

#include "engine/core/Application.h"
#include "engine/core/Utf.h"
#include "engine/scene/SceneObject.h"
#include "input/keyboards/ui/AddRemoveCharacterSettings.h"
#include "input/keyboards/ui/Key.h"
#include "input/keyboards/ui/Panel.h"
#include "input/keyboards/ui/UiKeyboardRect.h"
#include "platform/Log.h"

#include <algorithm>
#include <stdexcept>

namespace topsix::UiKeyboards {

void UiKeyboard::OnCreate() {
    if (uiKeyboardRect)
        uiKeyboardRect->SetUiKeyboard(this);
    if (keyboardSettings && !generateOnlyVisiblePanel)
        Generate(false);
}

void UiKeyboard::OnEnable() {
    App().onInput.Add({this, &UiKeyboard::OnInput});
}

void UiKeyboard::OnDisable() {
    App().onInput.Remove({this, &UiKeyboard::OnInput});
}

void UiKeyboard::OnDestroy() {
    Ungenerate();
}

void UiKeyboard::SetKeyboardSettings(Ref<KeyboardSettings> settings) {
    if (settings == keyboardSettings)
        return;
    // The panels refer into the old layout, so they go before it does.
    if (isGenerated)
        Ungenerate();
    keyboardSettings = std::move(settings);
    // If the keyboard was open, Generate opens it again with the same text, which puts the caret
    // back at the end and shows panel 0.
    if (keyboardSettings)
        Generate(isOpened);
}

Panel& UiKeyboard::MakePanel(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= keyboardSettings->panels.size())
        throw std::out_of_range(fmt::format("the keyboard has no panel {}", index));
    Panel& panel = *defaultPanel->Clone();
    panel.GetObject()->SetAsLastSibling();
    panel.Initialize(*this, keyboardSettings->panels[static_cast<std::size_t>(index)]);
    return panel;
}

void UiKeyboard::Generate(bool open) {
    if (generateOnlyVisiblePanel)
        return;
    if (isGenerated) {
        Log::Warning("Keyboard already generated");
        return;
    }
    // Set before UpdateSize, which does nothing while the keyboard is not generated.
    isGenerated = true;
    for (std::size_t i = 0; i < keyboardSettings->panels.size(); ++i)
        panels.emplace_back(&MakePanel(static_cast<int>(i)));
    UpdateSize();
    if (open)
        Open(text);
    else
        Close();
}

void UiKeyboard::Ungenerate() {
    if (generateOnlyVisiblePanel)
        return;
    if (!isGenerated) {
        Log::Warning("Keyboard not generated");
        return;
    }
    isGenerated = false;
    // The pressed keys belong to the panels about to go, so they are forgotten first.
    pressedKeys.clear();
    for (Panel* panel : panels)
        if (panel)
            panel->Unclone();
    panels.clear();
}

void UiKeyboard::Open(std::string value) {
    text = std::move(value);
    // A strategy that counts from the end has its caret at 0 there. Otherwise the caret is the
    // length in UTF-16 units, not bytes: "né" takes 3 bytes in UTF-8 but gives 2.
    const bool fromEnd = keyboardSettings && keyboardSettings->addRemoveCharacterSettings &&
                         keyboardSettings->addRemoveCharacterSettings->CountsFromEnd();
    selection = {fromEnd ? 0 : static_cast<int>(ToUtf16(text).size()), 0};
    SwitchPanel(0);
    isOpened = true;
    if (uiKeyboardRect)
        uiKeyboardRect->Show();
}

void UiKeyboard::Close() {
    isOpened = false;
    if (uiKeyboardRect)
        uiKeyboardRect->Hide();
    // Only the on-demand panel is removed; panels generated together stay for the next opening.
    if (generateOnlyVisiblePanel && generatedOnlyPanel) {
        generatedOnlyPanel->Unclone();
        generatedOnlyPanel = nullptr;
        isGenerated = false;
    }
}

void UiKeyboard::SwitchPanel(int index) {
    if (!keyboardSettings)
        return;
    if (generateOnlyVisiblePanel) {
        // The old panel goes before its successor is made, so at most one exists.
        if (generatedOnlyPanel)
            generatedOnlyPanel->Unclone();
        generatedOnlyPanel = &MakePanel(index);
        isGenerated = true;
        currentPanel = index;
        UpdateSize();
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= panels.size())
        throw std::out_of_range(fmt::format("the keyboard has no panel {}", index));
    for (Panel* panel : panels)
        panel->Hide();
    panels[static_cast<std::size_t>(index)]->Show();
    currentPanel = index;
}

std::vector<Panel*> UiKeyboard::Panels() const {
    if (generateOnlyVisiblePanel)
        return generatedOnlyPanel ? std::vector<Panel*>{generatedOnlyPanel.Get()} : std::vector<Panel*>{};
    std::vector<Panel*> all;
    for (Panel* panel : panels)
        if (panel)
            all.push_back(panel);
    return all;
}

void UiKeyboard::UpdateSize() {
    // A negative width means that the area has had no layout yet. Its first layout calls back
    // here, so nothing is lost by leaving now.
    if (!keyboardSettings || !isGenerated || !uiKeyboardRect || uiKeyboardRect->Width() < 0)
        return;
    keyboardSettings->CalculateWidthHeight(uiKeyboardRect->Width(), uiKeyboardRect->Height(), bWidth, bHeight);
    for (Panel* panel : Panels())
        panel->UpdateSize(bWidth, bHeight);
}

float UiKeyboard::Height() const {
    // The area's height is in local units, and its world scale turns that into pixels: 360 at
    // scale 2 gives 720.
    return uiKeyboardRect ? uiKeyboardRect->Height() * uiKeyboardRect->GetObject()->WorldScale().x : 0;
}

void UiKeyboard::AddCharacter(std::string_view value) {
    keyboardSettings->addRemoveCharacterSettings->AddCharacter(*this, value);
}

void UiKeyboard::RemoveCharacter(int count) {
    keyboardSettings->addRemoveCharacterSettings->RemoveCharacter(*this, count);
}

void UiKeyboard::KeyPressed(Key& key) {
    // Drops keys that are gone or no longer pressed, so they cannot commit late.
    std::erase_if(pressedKeys, [](const Handle<Key>& pressed) { return !pressed || !pressed->IsPressed(); });
    // Works on a copy, so the loop stays valid if a commit changes the list. With A still held
    // when B goes down, A commits here and its character comes before B's. Keys already revealed
    // and keys of other types are passed over.
    for (const Handle<Key>& earlier : std::vector(pressedKeys))
        if (earlier && earlier.Get() != &key && !earlier->IsRevealed() &&
            earlier->KeyDefinition().keyType == KeyboardKeyDefinition::KeyTypes::Default)
            earlier->Commit();
    pressedKeys.emplace_back(&key);
}

void UiKeyboard::KeyReleased(Key& key) {
    std::erase_if(pressedKeys, [&](const Handle<Key>& pressed) { return !pressed || pressed.Get() == &key; });
}

void UiKeyboard::OnInput(const platform::Event& event) {
    if (!isOpened || !keyboardSettings)
        return;
    if (const auto* key = std::get_if<platform::KeyEvent>(&event))
        OnPhysicalKey(*key);
    else if (const auto* typed = std::get_if<platform::TextEvent>(&event); typed && !typed->composing)
        OnPhysicalText(*typed);
}

void UiKeyboard::OnPhysicalKey(const platform::KeyEvent& key) {
    using Keys = platform::KeyEvent::Key;
    if (!key.down)
        return;
    // Kept for the text event that follows, which carries the typed text but not the place of the
    // key.
    lastPosition = key.position;
    lastShift = key.shift;
    if (key.key == Keys::Backspace)
        RemoveCharacter(1);
    else if (key.key == Keys::Return && !key.repeat)
        Submit();
}

void UiKeyboard::OnPhysicalText(const platform::TextEvent& typed) {
    const std::map<std::string, std::string>& byPosition = keyboardSettings->physicalKeys;
    // Taken once and cleared, so text that arrives without a new key press is not remapped by an
    // old position.
    const char position = std::exchange(lastPosition, '\0');
    // Only a single ASCII character is remapped. Anything else, such as "é" with its two bytes,
    // goes in as typed.
    const bool latin = typed.text.size() == 1 && static_cast<unsigned char>(typed.text[0]) < 0x80;
    if (latin && position && !byPosition.empty()) {
        const std::string plain(1, position);
        const std::string shifted(1, static_cast<char>(std::toupper(static_cast<unsigned char>(position))));
        // Shift tries the upper-case entry first and falls back to the plain one: shift with "q"
        // looks for "Q", then "q". If neither is there, the typed text is used.
        auto found = lastShift ? byPosition.find(shifted) : byPosition.end();
        if (found == byPosition.end())
            found = byPosition.find(plain);
        if (found != byPosition.end())
            return AddCharacter(found->second);
    }
    AddCharacter(typed.text);
}

} // namespace topsix::UiKeyboards
