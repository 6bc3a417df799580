#pragma once

#include "framework/core/singletons/Singleton.h"
#include "input/keyboards/KeyboardElements.h"
#include "input/keyboards/ManagedKeyboard.h"

namespace topsix {

namespace UiKeyboards {
class UiKeyboard;
}

/// Owns the one keyboard back-end that text fields type through, of the kind that the locale asks for. A change of
/// locale builds a new one (the game's own keyboard always, since its layout belongs to the locale), and opens it on
/// the same field when the old one was open. `onKeyboardHeightChanged` is raised in the frame in which the
/// back-end's height is first seen to differ; listeners read `ManagedKeyboard().Height()`.
class KeyboardManager : public Singleton<KeyboardManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{.autoCreate = SingletonAttribute::AutoCreateMode::Disable};

    Ref<ElementKeyboardTypes> androidElementKeyboardTypes;
    Ref<ElementUiKeyboardSettings> elementKeyboardSettings;
    /// Copied by the game's own keyboard back-end; it carries no layout.
    Handle<UiKeyboards::UiKeyboard> uiKeyboard;
    /// The plugin host, copied by the native text-input back-end.
    Handle<SceneObject> mobileInputPlugins;
    /// Gives every locale `debugRuntimeKeyboardType`.
    bool debugRuntime = false;
    KeyboardTypes debugRuntimeKeyboardType = KeyboardTypes::Ui;
    Callback<> onKeyboardHeightChanged;

    UiKeyboards::UiKeyboard* UiKeyboard() const { return uiKeyboard.Get(); }
    SceneObject* MobileInputPlugins() const { return mobileInputPlugins.Get(); }
    KeyboardTypes KeyboardType() const { return keyboardType; }
    /// Null before the first locale is set.
    topsix::ManagedKeyboard* ManagedKeyboard() const { return managedKeyboard.get(); }

    void OnLocalChanged(int localeIndex);

private:
    void OnInstantiate() override;
    void OnUninstantiate() override;
    void OnFrame() override;
    void OnAppPaused() override;
    void OnAppResumed() override;
    void OnDestroy() override;
    std::unique_ptr<topsix::ManagedKeyboard> Create(int localeIndex);

    KeyboardTypes keyboardType = KeyboardTypes::Ui;
    std::unique_ptr<topsix::ManagedKeyboard> managedKeyboard;
    float bHeight = 0;

    REFLECT(KeyboardManager, Singleton,
            FIELDS(androidElementKeyboardTypes, elementKeyboardSettings, uiKeyboard, mobileInputPlugins, debugRuntime,
                   debugRuntimeKeyboardType))
};

} // namespace topsix
