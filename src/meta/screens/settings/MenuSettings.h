#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Dropdown.h"
#include "framework/core/tasks/TaskSequence.h"
#include "framework/localization/Locale.h"
#include "framework/ui/screens/Ui.h"
#include "framework/ui/widgets/ImageState.h"

#include <vector>

namespace topsix {

/// The settings, opened from the home: vibration, the language, the privacy policy, the credits and, with
/// `Settings.debug`, a row of tools for testers. Vibration changes at once and is saved on Close. A new language is
/// saved and taken behind a veil, which lifts a second later; the change goes on if the screen is closed meanwhile.
class MenuSettings : public Ui<MenuSettings> {
public:
    /// The message of the exception that the debug row throws.
    static constexpr const char* testException = "test exception please ignore";

    const std::vector<Ref<Locale>>& Locales() const { return locales; }
    /// Whether the veil is up or coming.
    bool IsChangingLocale() const { return changeLocale.IsRunning(); }

    void ButtonClose();
    void ButtonVibration();
    void ButtonPrivacyPolicy();
    void ButtonPrivacySettings();
    void ButtonCredits();
    void OnDropdownLanguageChanged(int index);

    // The debug row.
    void ButtonDebugA() {}
    void ButtonDebugB() {}
    void ButtonMediationDebugger();
    void ButtonDisableMediation();
    void ButtonResetSaves();
    void ButtonUnlockSceneries();
    void ButtonInterstitial();
    void ButtonAudioAd();
    void ButtonPerformanceOverlay();
    void ButtonLocalization();
    void ButtonForceException();
    void ButtonVolume();

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideStart() override;
    void OnFrame() override;

private:
    void ShowVibration();
    void SetVeil(bool blocking);

    Handle<SceneObject> privacySettingsButton, privacyPolicyButton;
    /// Its first sprite while vibration is on, its second while it is off.
    Handle<ImageState> imageStateVibration;
    std::vector<Handle<SceneObject>> debugButtons;
    Handle<CanvasGroup> waitingChangeLocale;
    Handle<Dropdown> dropdownLanguage;
    /// As the list shows them, by their names in their own languages.
    std::vector<Ref<Locale>> locales;

    TaskSequence changeLocale;
    /// Set once the saves are gone, so that Close does not write the player's record back.
    bool savesReset = false;

    REFLECT(MenuSettings, Ui,
            FIELDS(privacySettingsButton, privacyPolicyButton, imageStateVibration, debugButtons, waitingChangeLocale,
                   dropdownLanguage),
            METHODS(ButtonClose, ButtonVibration, ButtonPrivacyPolicy, ButtonPrivacySettings, ButtonCredits,
                    OnDropdownLanguageChanged, ButtonDebugA, ButtonDebugB, ButtonMediationDebugger,
                    ButtonDisableMediation, ButtonResetSaves, ButtonUnlockSceneries, ButtonInterstitial, ButtonAudioAd,
                    ButtonPerformanceOverlay, ButtonLocalization, ButtonForceException, ButtonVolume))
};

} // namespace topsix
