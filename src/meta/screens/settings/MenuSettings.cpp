/*
 * Fills the settings screen at each show and carries out its buttons. The language list is a
 * sorted copy of the locales, and the dropdown's indexes count in that copy. Picking another
 * language runs a task sequence that raises a veil, saves and sets the locale behind it, then
 * lowers the veil. Once the saves have been reset, a flag keeps the buttons here from saving the
 * player again.
 */
#include "meta/screens/settings/MenuSettings.h"

#include "engine/assets/Checker.h"
#include "engine/text/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/saves/SaveUtility.h"
#include "framework/debug/VorlaGraph.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationSave.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/debug/DebugLocalization.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/screens/popups/RestartPopup.h"
#include "meta/screens/settings/MenuCredits.h"
#include "meta/screens/settings/PrivacyPolicy.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/ads/audio/AudioAds.h"
#include "services/privacy/MenuPrivacySettings.h"
#include "services/publisher_sdk/LMGDPRManager.h"
#include "services/publisher_sdk/audio/LMAudioAds.h"

#include <algorithm>

namespace topsix {
namespace {

constexpr float veilFade = 0.25f;
/// The debug button stops the audio advertisement and starts it again after this many unscaled seconds.
constexpr float audioAdRestartSeconds = 1;
/// How long the veil stays opaque once the new language is in.
constexpr float veilHold = 1;

} // namespace

// The privacy buttons, the debug buttons and the dropdown's caption may be absent; each is tested
// where it is used.
void MenuSettings::Check(const Checker& check) const {
    check.Required(imageStateVibration);
    check.Required(waitingChangeLocale);
    check.Required(dropdownLanguage);
}

void MenuSettings::OnShowStart() {
    Ui::OnShowStart();
    // Only a player whom the consent form concerns has choices to change.
    if (privacySettingsButton) {
        const Handle<LMGDPRManager> consent = LMGDPRManager::Existing();
        privacySettingsButton->SetActive(consent && consent->AsksConsent());
    }
    if (privacyPolicyButton)
        privacyPolicyButton->SetActive(true);
    ShowVibration();
    const bool debug = Settings::Instance()->debug;
    for (const Handle<SceneObject>& button : debugButtons)
        if (button)
            button->SetActive(debug);

    const Localization& localization = *Localization::Instance();
    // A copy, so that the sort below leaves alone the order by which LanguageDropdownItem looks up
    // its type and direction.
    locales = localization.Locales();
    std::ranges::stable_sort(locales, {}, &Locale::settingsName);
    // The entries carry name, not settingsName, because LanguageDropdownItem finds its locale by
    // that text before it swaps in the other.
    std::vector<std::string> options;
    for (const Ref<Locale>& locale : locales)
        options.push_back(locale->name);
    dropdownLanguage->SetOptions(std::move(options));
    dropdownLanguage->onValueChanged.Add({this, &MenuSettings::OnDropdownLanguageChanged});
    // The position is sought in the sorted copy, since that is what the dropdown counts in. It is
    // set without notifying, so that opening the screen does not pass for a choice.
    const auto current = std::ranges::find(locales, localization.CurrentLocale());
    if (current != locales.end())
        dropdownLanguage->SetValueWithoutNotify(static_cast<int>(current - locales.begin()));
    // A change under way keeps its veil.
    if (!IsChangingLocale()) {
        waitingChangeLocale->alpha = 0;
        SetVeil(false);
    }
}

void MenuSettings::OnHideStart() {
    Ui::OnHideStart();
    // Must name the same object and method as the Add in OnShowStart. Left in place, the listener
    // would be added a second time at the next show.
    dropdownLanguage->onValueChanged.Remove({this, &MenuSettings::OnDropdownLanguageChanged});
}

// The options hold name, so the caption is set to settingsName in each frame while the screen is
// displayed. That also keeps it in step with a locale changed elsewhere.
void MenuSettings::OnFrame() {
    const Ref<Locale>& locale = Localization::Instance()->CurrentLocale();
    if (locale && dropdownLanguage->caption && IsDisplayed())
        dropdownLanguage->caption->SetText(locale->settingsName);
}

void MenuSettings::ShowVibration() {
    // Sprite 0 stands for vibration on, sprite 1 for off.
    imageStateVibration->SetSprite(Game::Player().Vibration() ? 0 : 1);
}

// Switches input only and leaves the alpha to the callers, so that blocking can begin before the
// fade-in and end before the fade-out.
void MenuSettings::SetVeil(bool blocking) {
    waitingChangeLocale->blocksPointers = blocking;
    waitingChangeLocale->interactable = blocking;
}

void MenuSettings::ButtonClose() {
    if (!savesReset)
        Game::Player().Save();
    Hide();
}

void MenuSettings::ButtonVibration() {
    Game::Player().SetVibration(!Game::Player().Vibration());
    // Kept at once: a phone may close the game while this screen is open, and the choice must outlive that.
    if (!savesReset)
        Game::Player().Save();
    ShowVibration();
}

void MenuSettings::ButtonPrivacyPolicy() {
    OpenPrivacyPolicy();
}

// Without an instance of the screen the press does nothing; the credits button works the same way.
void MenuSettings::ButtonPrivacySettings() {
    if (const Handle<MenuPrivacySettings> privacy = MenuPrivacySettings::Instance())
        privacy->Show();
}

void MenuSettings::ButtonCredits() {
    if (const Handle<MenuCredits> credits = MenuCredits::Instance())
        credits->Show();
}

void MenuSettings::OnDropdownLanguageChanged(int index) {
    // Must come before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(locales.size()))
        return;
    // Held by its own reference, because the tasks run later and a new show may have refilled the
    // list by then.
    const Ref<Locale> locale = locales[static_cast<std::size_t>(index)];
    if (dropdownLanguage->caption)
        dropdownLanguage->caption->SetText(locale->settingsName);
    // The veil holds fingers back from its first frame, so no second choice comes while it is up.
    if (locale == Localization::Instance()->CurrentLocale() || IsChangingLocale())
        return;
    changeLocale = TaskSequence(this);
    changeLocale
        .AddTaskCondition([this](TaskCondition& step) {
            SetVeil(true);
            // The next task waits for the end of this fade, so the texts change behind an opaque
            // veil. Being unscaled, the fade runs on even when game time stands still.
            TweenAlpha(waitingChangeLocale, 1, veilFade).SetUnscaled().OnComplete(step.Condition());
        })
        .AddTask([locale] {
            // The choice is saved before the switch, so it is kept even if the game closes while
            // the veil is up.
            LocalizationSave& save = *Game::Instance()->localizationSave;
            save.SetOverridedLanguage(locale->language);
            save.SetOverridedRegion(locale->RegionFirst());
            save.Save();
            Localization::Instance()->SetLocale(locale);
        })
        .AddWait(veilHold)
        .AddTaskCondition([this](TaskCondition& step) {
            SetVeil(false);
            TweenAlpha(waitingChangeLocale, 0, veilFade).SetUnscaled().OnComplete(step.Condition());
        })
        .Start();
}

void MenuSettings::ButtonMediationDebugger() {
    VorlaAdvertisement::Instance()->ShowMediationDebugger();
}

void MenuSettings::ButtonDisableMediation() {
    VorlaAdvertisement::Instance()->SetNoAds(true, true);
}

void MenuSettings::ButtonResetSaves() {
    SaveUtility::ResetAllSaves();
    // The records in memory keep their values: Close would write the player's back, so it does not, and the game
    // starts fresh only at its next start.
    savesReset = true;
    if (const Handle<RestartPopup> popup = RestartPopup::Instance())
        popup->Show();
}

void MenuSettings::ButtonUnlockSceneries() {
    // Does nothing when no puzzle manager exists.
    if (const Handle<PuzzleManager> puzzles = PuzzleManager::Existing())
        puzzles->UnlockAllThePiece();
}

void MenuSettings::ButtonInterstitial() {
    VorlaAdvertisement::Instance()->ShowInterstitial(true, "Debug", {});
}

void MenuSettings::ButtonAudioAd() {
    const Handle<AudioAds> audio = AudioAds::Instance();
    audio->StopAudioAds();
    // Tied to the audio object and not to this screen, so the restart does not depend on the
    // settings staying open.
    Tween::DelayedCall(audio.Get(), audioAdRestartSeconds, [audio] { audio->PlayAudioAds(); }).SetUnscaled();
}

void MenuSettings::ButtonPerformanceOverlay() {
    const Handle<VorlaGraph> graph = VorlaGraph::Instance();
    if (graph->IsShown())
        graph->Hide();
    else
        graph->Show();
}

void MenuSettings::ButtonLocalization() {
    if (const Handle<DebugLocalization> screen = DebugLocalization::Instance())
        screen->Show();
}

void MenuSettings::ButtonForceException() {
    // Not caught in this class: it leaves through whatever invoked the button.
    throw std::runtime_error(testException);
}

void MenuSettings::ButtonVolume() {
    Log::Info("[MenuSettings] device volume: {}", LMAudioAds::DeviceVolumeLevel());
}

} // namespace topsix
