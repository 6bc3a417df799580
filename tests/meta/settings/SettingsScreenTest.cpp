/*
 * Checks the settings screen together with the credits and the restart popup that it opens. Most
 * tests open the screen, press its buttons and then restart the game, so that they read what was
 * really saved and not what is still in memory. A change of language runs behind a veil that
 * blocks pointers, and its test follows that veil step by step in time.
 */
#include "engine/text/Label.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Dropdown.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationSave.h"
#include "meta/screens/MetaScreenTest.h"
#include "meta/screens/popups/RestartPopup.h"
#include "meta/screens/settings/MenuCredits.h"
#include "meta/screens/settings/MenuSettings.h"
#include "platform/PageAddress.h"

#include <filesystem>

namespace topsix {
namespace {

class SettingsScreenTest : public MetaScreenTest {
protected:
    SettingsScreenTest() { Build(); }

    // Hides the inherited Build that takes a description. Screens still calls that one, so there
    // is no recursion.
    void Build() {
        Screens(R"(
  - use: screens/MenuSettings
  - use: screens/MenuCredits
  - use: screens/RestartPopup
)");
    }
    static MenuSettings& Menu() { return *MenuSettings::Instance(); }
    void Open() {
        Menu().Show();
        Frames();
    }
    SceneObject& Find(std::string_view path) { return *Menu().GetObject()->Search(path); }
    std::string VibrationIcon() {
        return Find("Panel/Vibration/Switch/Body/Icon").GetComponent<Image>()->sprite->AssetName();
    }
    const CanvasGroup& Veil() { return *Find("Veil").GetComponent<CanvasGroup>(); }
    Dropdown& Languages() { return *Find("Panel/Language/Dropdown").GetComponent<Dropdown>(); }
};

TEST_F(SettingsScreenTest, VibrationChangesAtOnceAndIsSavedOnClose) {
    Player().SetVibration(false);
    Open();
    EXPECT_EQ(VibrationIcon(), "vibration_off");
    Menu().ButtonVibration();
    EXPECT_TRUE(Player().Vibration());
    EXPECT_EQ(VibrationIcon(), "vibration");
    // Starting from off, three presses in all leave vibration on. The value read after the restart
    // is therefore the last one chosen, not the first.
    Menu().ButtonVibration();
    Menu().ButtonVibration();
    Menu().ButtonClose();
    Frames();
    Restart();
    EXPECT_TRUE(Player().Vibration());
}

TEST_F(SettingsScreenTest, VibrationIsKeptWhenTheGameEndsWithTheScreenOpen) {
    Player().SetVibration(true);
    Open();
    // The screen is never closed here, so the change has to be saved without the help of
    // ButtonClose.
    Menu().ButtonVibration();
    Frames();
    Restart();
    EXPECT_FALSE(Player().Vibration());
}

TEST_F(SettingsScreenTest, TheLanguagesAreListedByTheirOwnNamesAndTheCurrentOneIsChosenQuietly) {
    Open();
    std::vector<std::string> names;
    for (const Ref<Locale>& locale : Menu().Locales())
        names.push_back(locale->settingsName);
    EXPECT_TRUE(std::ranges::is_sorted(names));
    EXPECT_EQ(Languages().Options().size(), Localization::Instance()->Locales().size());
    // The dropdown's value is an index into the menu's own sorted list, not into the order of
    // Localization. Opening the screen sets that value, and this must not count as the player
    // choosing a language.
    EXPECT_EQ(Menu().Locales().at(static_cast<std::size_t>(Languages().Value())),
              Localization::Instance()->CurrentLocale());
    EXPECT_FALSE(Menu().IsChangingLocale());
    EXPECT_EQ(Languages().caption->Text(), Localization::Instance()->CurrentLocale()->settingsName);
}

TEST_F(SettingsScreenTest, ANewLanguageComesBehindTheVeilAndStaysAfterARestart) {
    Open();
    const auto korean = std::ranges::find(Menu().Locales(), std::string("ko"), &Locale::language);
    ASSERT_NE(korean, Menu().Locales().end());
    // The option's index is the locale's place in the sorted list. Setting it starts the change as
    // a player's choice would.
    Languages().SetValue(static_cast<int>(korean - Menu().Locales().begin()));
    // The veil blocks at once, but the language changes only behind it: it is still English here,
    // and Korean 0.3 seconds later with the veil fully opaque.
    EXPECT_TRUE(Veil().blocksPointers);
    EXPECT_EQ(Localization::Instance()->CurrentLocale()->language, "en");
    Wait(0.3f);
    EXPECT_EQ(Veil().alpha, 1);
    EXPECT_EQ(Localization::Instance()->CurrentLocale()->language, "ko");
    // Closing meanwhile takes nothing back: the veil still lifts.
    Menu().ButtonClose();
    // Counted from the choice, the veil still blocks at 1.2 seconds, lets pointers through by 1.4
    // and is gone by 1.7. Closing the screen must not stop this, or the veil would go on blocking.
    Wait(0.9f);
    EXPECT_TRUE(Veil().blocksPointers);
    Wait(0.2f);
    EXPECT_FALSE(Veil().blocksPointers);
    Wait(0.3f);
    EXPECT_EQ(Veil().alpha, 0);
    Restart();
    EXPECT_EQ(Game::Instance()->localizationSave->OverridedLanguage(), "ko");
    EXPECT_EQ(Localization::Instance()->CurrentLocale()->language, "ko");
}

TEST_F(SettingsScreenTest, TheDebugRowShowsOnlyWithTheDebugSwitch) {
    Open();
    EXPECT_FALSE(Find("Debug").IsActiveSelf());
    Menu().ButtonClose();
    Frames();
    // The switch is set while the screen is closed, and the row is checked after the next opening.
    Settings::Instance()->SetDebug(true);
    Open();
    EXPECT_TRUE(Find("Debug").IsActiveSelf());
    EXPECT_FALSE(Find("Panel/Buttons/PrivacySettings").IsActiveSelf());
    EXPECT_THROW(Menu().ButtonForceException(), std::runtime_error);
}

TEST_F(SettingsScreenTest, ThePrivacyPolicyIsTheShippedPageByItsFileAddressOrAWebAddressAsItIs) {
    Open();
    Menu().ButtonPrivacyPolicy();
    // An assertion and not an expectation, as the first page is read right below.
    ASSERT_EQ(host.openedPages.size(), 1u);
    const std::optional<std::string> path = platform::PathOfFileAddress(host.openedPages[0]);
    ASSERT_TRUE(path) << host.openedPages[0];
    EXPECT_TRUE(path->ends_with("/pages/privacy.html"));
    EXPECT_TRUE(std::filesystem::is_regular_file(*path));
    // A web address in the settings replaces the shipped page and must reach the host unchanged,
    // with no file address made of it.
    Settings::Instance()->privacyPolicyAddress = "https://example.org/privacy";
    Menu().ButtonPrivacyPolicy();
    EXPECT_EQ(host.openedPages.back(), "https://example.org/privacy");
}

TEST_F(SettingsScreenTest, ResetSavesLeavesNoFileThatCloseWouldWriteBack) {
    Player().IncrementCurrency(300);
    // Saving first makes sure that there is something on disk to reset. Closing the screen
    // afterwards normally saves, and the 300 coins still in memory must not return that way.
    Player().Save();
    Open();
    Menu().ButtonResetSaves();
    EXPECT_TRUE(RestartPopup::Instance()->IsShownOrAlmost());
    Menu().ButtonClose();
    Frames();
    Restart();
    EXPECT_EQ(Player().Currency(), 0);
}

TEST_F(SettingsScreenTest, TheCreditsOpenAndClose) {
    Open();
    Menu().ButtonCredits();
    Frames();
    EXPECT_TRUE(MenuCredits::Instance()->IsShownOrAlmost());
    MenuCredits::Instance()->ButtonClose();
    Frames();
    EXPECT_FALSE(MenuCredits::Instance()->IsDisplayed());
}

} // namespace
} // namespace topsix
