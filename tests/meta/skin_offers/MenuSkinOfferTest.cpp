/*
 * Checks the three items of the offer screen: which button each one shows, what a tap costs, and
 * which skin is owned and worn afterwards. The base fixture has drawn the offer before a test
 * starts; `Open` then sets the balance and shows the screen, and tests tap items by their index in
 * the offer. Results are read from the player, the skin manager and the collected analytics
 * events, and in one test from a new run that loads the save.
 */
#include "meta/screens/skin_offers/MenuSkinOffer.h"
#include "meta/collections/skins/Skin.h"
#include "meta/screens/skin_offers/SkinItem.h"
#include "meta/skin_offers/SkinOfferTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ButtonTypes = MenuSkinOffers::SkinItem::ButtonTypes;

class MenuSkinOfferTest : public SkinOfferTest {
protected:
    // Adds the difference to the present balance, so it also works on a second call: from 599 to
    // 600 it adds 1. The balance is set before `Show`, as the button of a skin for coins depends
    // on it.
    void Open(int coins) {
        Player().IncrementCurrency(coins - Player().Currency());
        Screen().SetOnFinishCallback({this, [this] { ++finished; }});
        Screen().Show();
        Frames();
    }
    static MenuSkinOffer& Screen() { return *MenuSkinOffer::Instance(); }
    /// In the order of the offer: the premium skin, the plain one for a video, and one for coins.
    static MenuSkinOffers::SkinItem& Item(int index) { return *Screen().SkinItems().at(index); }
    // The item has a separate price label for each of its two coin buttons, and the one to read is
    // that of the button now shown. Any type other than `Currency` reads the `NoCurrency` label,
    // so the result means something only for a skin for coins.
    static std::string Price(int index) {
        const char* path = Item(index).CurrentButtonType() == ButtonTypes::Currency ? "Currency/Body/Content/Price"
                                                                                    : "NoCurrency/Body/Content/Price";
        return Item(index).GetObject()->Search(path)->GetComponent<Label>()->Text();
    }
    static std::vector<ButtonTypes> Buttons() {
        std::vector<ButtonTypes> types;
        for (const Handle<MenuSkinOffers::SkinItem>& item : Screen().SkinItems())
            types.push_back(item->CurrentButtonType());
        return types;
    }
};

TEST_F(MenuSkinOfferTest, ThePriceDecidesTheButtonOfASkinForCoins) {
    EXPECT_THAT(Offered(), ElementsAre("premium", "video", "coins1"));
    // One coin below the price and exactly the price. The first entry names its type, from which
    // the list's type is deduced; the bare braces after it convert to that.
    for (const auto& [coins, button] : {std::pair{599, ButtonTypes::NoCurrency}, {600, ButtonTypes::Currency}}) {
        Open(coins);
        EXPECT_THAT(Buttons(), ElementsAre(ButtonTypes::Rewarded, ButtonTypes::Rewarded, button)) << coins;
        EXPECT_EQ(Price(2), "600");
        if (button == ButtonTypes::NoCurrency) {
            Item(2).ButtonCurrency();
            EXPECT_EQ(Item(2).CurrentButtonType(), button) << "the button without coins does nothing";
        }
        // The next pass shows the screen anew, so its button is chosen from the new balance.
        Screen().Hide();
        Frames();
    }
}

TEST_F(MenuSkinOfferTest, BuyingPaysOnceSavesAndWearsTheSkin) {
    Open(600);
    Item(2).ButtonCurrency();
    // The skin is already owned and worn at this tap, so there must be no second payment and no
    // second event.
    Item(2).ButtonCurrency();
    EXPECT_EQ(Player().Currency(), 0);
    EXPECT_EQ(Item(2).CurrentButtonType(), ButtonTypes::Equipped);
    const std::vector<std::string> bought = Events("Buy_skin");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_THAT(bought[0], HasSubstr(R"("Skin_ID":13,"Cost":600,"How":"Skin_offer_currency")"));

    // Everything below is read from the save, in a run that has no offer and no screen.
    NextRun();
    EXPECT_EQ(Player().Currency(), 0);
    EXPECT_TRUE(Get("coins1")->IsOwned());
    EXPECT_EQ(Skins().GetEquipped()->guid, "coins1");
}

TEST_F(MenuSkinOfferTest, AfterAPurchaseTheOtherSkinForCoinsKeepsItsButtonButDoesNotPay) {
    // Of the five unowned skins this leaves the first four, so `coins3` becomes owned. Owning
    // `video` as well leaves one premium skin and two for coins, and the offer has to be drawn
    // again before it shows them.
    LeaveUnowned(4);
    Skins().SetOwned(Get("video"));
    Skins().SkinOfferListGenerate();
    EXPECT_THAT(Offered(), ElementsAre("premium", "coins1", "coins2"));
    Open(1000);
    Item(1).ButtonCurrency();
    // 1000 - 600 = 400. The other item was not reopened, so it still shows its `Currency` button,
    // but a tap on it must take no coins.
    EXPECT_EQ(Player().Currency(), 400);
    EXPECT_EQ(Item(2).CurrentButtonType(), ButtonTypes::Currency);
    Item(2).ButtonCurrency();
    EXPECT_EQ(Player().Currency(), 400);
    EXPECT_FALSE(Get("coins2")->IsOwned());
}

TEST_F(MenuSkinOfferTest, OneItemAtATimeShowsItIsWorn) {
    Open(600);
    Item(2).ButtonCurrency();
    videos = {false};
    Item(1).ButtonRewarded();
    EXPECT_EQ(Item(1).CurrentButtonType(), ButtonTypes::Rewarded) << "a refused video wins nothing";
    EXPECT_FALSE(Get("video")->IsOwned());

    // A second watched video is queued, so only the item itself keeps the second tap from asking
    // again. The two placements are the refused request and the watched one.
    videos = {true, true};
    Item(1).ButtonRewarded();
    Item(1).ButtonRewarded();
    EXPECT_EQ(placements, (std::vector<std::string>{"SkinDefault", "SkinDefault"}));
    // Wearing the new skin turns the button of the bought one from `Equipped` to `Equip`; the
    // unowned premium skin keeps its video button.
    EXPECT_THAT(Buttons(), ElementsAre(ButtonTypes::Rewarded, ButtonTypes::Equipped, ButtonTypes::Equip));
    EXPECT_EQ(Skins().GetEquipped()->guid, "video");
    EXPECT_THAT(Events("Buy_skin").back(), HasSubstr(R"("Skin_ID":12,"Cost":0,"How":"Skin_offer_rewarded")"));

    Item(2).ButtonEquip();
    EXPECT_THAT(Buttons(), ElementsAre(ButtonTypes::Rewarded, ButtonTypes::Equip, ButtonTypes::Equipped));
    EXPECT_EQ(Skins().GetEquipped()->guid, "coins1");
}

TEST_F(MenuSkinOfferTest, EachShowReportsTheSkinsAndCountsThemShownAndSkipFinishesOnce) {
    Open(0);
    const std::vector<std::string> shown = Events("Show_skin");
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& [line, id] : {std::pair{shown[0], 11}, {shown[1], 12}, {shown[2], 13}})
        EXPECT_THAT(line, HasSubstr(fmt::format(R"("Skin_ID":{},"Where":"Skin_offer")", id)));
    EXPECT_EQ(Get("premium")->ShownCount(), 1);
    Screen().ButtonSkip();
    Screen().ButtonSkip();
    EXPECT_EQ(finished, 1);
    Screen().Hide();
    Frames();
    // Hiding drops the items, so a reference from `Item` must not be kept beyond it.
    EXPECT_TRUE(Screen().SkinItems().empty());
}

} // namespace
} // namespace topsix
