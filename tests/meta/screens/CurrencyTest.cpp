/*
 * Checks that the currency band follows the player's coins and keys in its text, its width and its
 * animations. The tests change the player's account first and then show the band or call its
 * update methods, which bring the displayed numbers up to the account. Hiding and showing may
 * overlap, and so may two count-ups, and several tests aim at just those overlaps.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/layout/LayoutElement.h"
#include "meta/screens/MetaScreenTest.h"
#include "meta/screens/currency/MenuCurrency.h"

namespace topsix {
namespace {

class CurrencyTest : public MetaScreenTest {
protected:
    // With the widths of a plain band, which the shipped one widens for its icon.
    CurrencyTest() {
        // A character is 40 wide here and one extra is added, which keeps the expected widths easy
        // to work out.
        Screens("  - use: screens/MenuCurrency\n"
                "    components: [MenuCurrency: {moneyLayoutElementSizeByCaracter: 40, "
                "moneyLayoutElementExtraCaracter: 1}]");
    }

    static MenuCurrency& Band() { return *MenuCurrency::Instance(); }
    SceneObject& Part(std::string_view name) { return *Band().GetObject()->Search(name); }
    std::string Text(std::string_view path) { return Part(path).GetComponent<Label>()->Text(); }
};

TEST_F(CurrencyTest, TheCoinPartIsAsWideAsItsFormattedNumber) {
    // "12,345" has six characters, comma included, and with the extra one makes 7 times 40, or
    // 280. A single digit would come to 80 but gets 160, the room of three characters and the
    // extra. Hiding puts the preferred width back to -1.
    for (const auto& [coins, text, width] : {std::tuple{12345, "12,345", 280.f}, {5, "5", 160.f}}) {
        Player().ResetCurrency();
        Player().IncrementCurrency(coins);
        Band().Show();
        Frames();
        EXPECT_EQ(Text("Band/Coins/Counter/Label"), text);
        EXPECT_EQ(Part("Band/Coins").GetComponent<LayoutElement>()->PreferredSize().x, width);
        Band().Hide();
        Frames();
        EXPECT_EQ(Part("Band/Coins").GetComponent<LayoutElement>()->PreferredSize().x, -1);
    }
}

TEST_F(CurrencyTest, ABandShownAgainFromItsHideCallbackKeepsItsWidth) {
    Band().Show();
    Frames();
    // Show runs inside the callback of Hide. If the hide reset the width after calling back, the
    // band would be on screen with -1 instead of 160.
    Band().Hide({this, [] { Band().Show(); }});
    Frames();
    EXPECT_TRUE(Band().IsDisplayed());
    EXPECT_EQ(Part("Band/Coins").GetComponent<LayoutElement>()->PreferredSize().x, 160);
}

TEST_F(CurrencyTest, AModeAppliesAlsoToABandAlreadyShown) {
    Band().Show();
    Frames();
    // There is no Hide in between: the second Show has to take the keys away from a band that is
    // already up.
    Band().Show(MenuCurrency::DisplayModes::Money, false);
    Frames();
    const SceneObject& keys = Part("Band/Keys");
    EXPECT_FALSE(keys.IsActiveSelf());
    EXPECT_EQ(keys.GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(keys.LocalScale(), Vec3(0));
    EXPECT_TRUE(Part("Band/Coins").IsActiveSelf());
}

TEST_F(CurrencyTest, ACountUpStartedDuringAnotherGoesOnFromTheShownNumber) {
    Band().Show();
    Frames();
    Player().IncrementCurrency(100);
    Band().UpdateMoney(0.5f);
    Wait(0.25f);
    // Read about halfway through the first count-up. The second must start from this number;
    // starting over from 0 would make the label jump back.
    const int halfway = Band().MoneyTextValue();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    Player().IncrementCurrency(100);
    Band().UpdateMoney(0.5f);
    Frames();
    EXPECT_GE(Band().MoneyTextValue(), halfway);
    Wait(0.6f);
    EXPECT_EQ(Text("Band/Coins/Counter/Label"), "200");
}

TEST_F(CurrencyTest, TheKeysAreCountedOutOfThree) {
    Band().Show();
    Frames();
    EXPECT_EQ(Text("Band/Keys/Counter/Label"), "0/3");
    // Five keys are given and three are kept, so the label reads 3/3. It is read without a frame
    // in between, so UpdateKey must set it at once.
    Player().IncrementKey(5);
    Band().UpdateKey(0.25f);
    EXPECT_EQ(Text("Band/Keys/Counter/Label"), "3/3");
}

TEST_F(CurrencyTest, AFlightCallsBackOnceItHasLanded) {
    Band().Show();
    Frames();
    int landed = 0;
    Band().PlayCollectMoney({100, 100, 0}, 1, {this, [&landed] { ++landed; }});
    // After half a second the flight is still in the air; by one and a half it has landed, and the
    // callback has run exactly once.
    Wait(0.5f);
    EXPECT_EQ(landed, 0);
    Wait(1);
    EXPECT_EQ(landed, 1);
}

} // namespace
} // namespace topsix
