/*
 * Plays the showcases that stage skins of the offer and give them for a video: the pack, the
 * dance, the explosion, the gift and the scratch card. A test opens a screen by its type, lets the
 * staging run with `Wait`, taps through the screen's methods and reads the buttons, ownership,
 * placements and events. The waits are part of the setup, since buttons and the scratch card come
 * into play only after some staging. `finished` adds up over a whole test, so a test that opens
 * several showcases resets it before counting.
 */
#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/transitions/Fade.h"
#include "framework/ui/widgets/EraseMask.h"
#include "match/contestants/Contestant.h"
#include "meta/collections/skins/Skin.h"
#include "meta/screens/skin_offers/MenuSkinOfferDance.h"
#include "meta/screens/skin_offers/MenuSkinOfferExplosion.h"
#include "meta/screens/skin_offers/MenuSkinOfferGift.h"
#include "meta/screens/skin_offers/MenuSkinOfferPack.h"
#include "meta/screens/skin_offers/MenuSkinOfferScratch.h"
#include "meta/skin_offers/SkinOfferTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::HasSubstr;

class SkinShowcaseTest : public SkinOfferTest {
protected:
    // The callback is set after `Show` and before the first frame. A showcase that finishes at
    // once is still counted, so it must not report its end before the callback is there.
    template <class Screen>
    Screen& Open() {
        Screen& screen = *Screen::Instance();
        screen.Show();
        screen.SetOnFinishCallback({this, [this] { ++finished; }});
        Frames();
        return screen;
    }
    // The type of `Search`'s result depends on `Screen`, hence the `template` keyword before the
    // call. The reference stays tied to the live group, so a test can keep it and see later
    // changes.
    template <class Screen>
    static const CanvasGroup& Group(std::string_view path) {
        return *Screen::Instance()->GetObject()->Search(path)->template GetComponent<CanvasGroup>();
    }
    static bool Owned(std::string_view guid) { return Get(guid)->IsOwned(); }
};

TEST_F(SkinShowcaseTest, ThePackCountsTheSkinsAsTheyLandAndOffersItselfLast) {
    MenuSkinOfferPack& pack = Open<MenuSkinOfferPack>();
    const CanvasGroup& free = Group<MenuSkinOfferPack>("Buttons/Free");
    // A reference to the label's own text, not a copy: the same variable reads "0/3 SKINS" here
    // and "3/3 SKINS" at the end.
    const std::string& count = pack.GetObject()->Search("Count/Pill/Label")->GetComponent<Label>()->Text();
    EXPECT_EQ(count, "0/3 SKINS");
    float elapsed = 0;
    for (const auto& [until, skins] : {std::pair{0.55f, 0}, {0.6f, 1}, {1.85f, 2}, {2.05f, 2}, {2.1f, 3}}) {
        // The times in the list count from the opening, and `std::exchange` returns the previous
        // one while storing the new, so the waits are 0.55, 0.05, 1.25, 0.2 and 0.05 seconds. They
        // close in on the first landing and on the third, which also frees the button.
        Wait(until - std::exchange(elapsed, until));
        EXPECT_EQ(pack.SkinCount(), skins) << until;
        EXPECT_EQ(free.interactable, until >= 2.1f) << until;
    }
    EXPECT_EQ(count, "3/3 SKINS");
    EXPECT_TRUE(free.interactable);
    EXPECT_EQ(Get("video")->ShownCount(), 1);
}

TEST_F(SkinShowcaseTest, OneWatchedVideoGivesTheWholePackOnceAndFinishesLater) {
    MenuSkinOfferPack& pack = Open<MenuSkinOfferPack>();
    // Past the 2.1 seconds after which the pack can be bought.
    Wait(2.5f);
    videos = {true, true};
    pack.ButtonBuy();
    pack.ButtonBuy();
    EXPECT_EQ(placements, std::vector<std::string>{"SkinPack"});
    for (const char* guid : {"premium", "video", "coins1"})
        EXPECT_TRUE(Owned(guid)) << guid;
    // All three skins are won, but only the first of the offer is worn.
    EXPECT_EQ(Skins().GetEquipped()->guid, "premium");
    const std::vector<std::string> bought = Events("Buy_skin");
    ASSERT_EQ(bought.size(), 3u);
    for (const auto& [line, id] : {std::pair{bought[0], 11}, {bought[1], 12}, {bought[2], 13}})
        EXPECT_THAT(line, HasSubstr(fmt::format(R"("Skin_ID":{},"Cost":0,"How":"Skin_offer_pack")", id)));
    EXPECT_FALSE(Group<MenuSkinOfferPack>("Buttons").interactable);
    // Brackets the delay after the purchase: not finished at 2.4 seconds, finished by 2.6.
    Wait(2.4f);
    EXPECT_EQ(finished, 0);
    Wait(0.2f);
    EXPECT_EQ(finished, 1);
}

TEST_F(SkinShowcaseTest, ASkipOrARefusedVideoGivesNothingButTheSkinsWereShown) {
    MenuSkinOfferPack& pack = Open<MenuSkinOfferPack>();
    Wait(2.5f);
    videos = {false};
    pack.ButtonBuy();
    EXPECT_TRUE(Group<MenuSkinOfferPack>("Buttons").interactable) << "left as it was";
    pack.ButtonSkip();
    pack.ButtonSkip();
    // Unlike a purchase, a skip finishes at once, with no wait in between.
    EXPECT_EQ(finished, 1);
    for (const char* guid : {"premium", "video", "coins1"}) {
        EXPECT_FALSE(Owned(guid)) << guid;
        EXPECT_EQ(Get(guid)->ShownCount(), 1) << guid;
    }
    EXPECT_EQ(Events("Show_skin").size(), 3u);
    EXPECT_TRUE(Events("Buy_skin").empty());
}

TEST_F(SkinShowcaseTest, AShowcaseThatTheOfferCannotFillFinishesAtOnce) {
    // Leaves `premium` and `video`, one skin short of the pack's three, so the pack stages none at
    // all instead of a part.
    LeaveUnowned(2);
    EXPECT_EQ(Open<MenuSkinOfferPack>().Showcase().Skins().size(), 0u);
    EXPECT_EQ(finished, 1);
    Wait(3);
    // A tap long after the empty showcase has finished must neither ask for a video nor finish it
    // again.
    MenuSkinOfferPack::Instance()->ButtonBuy();
    EXPECT_TRUE(placements.empty());
    EXPECT_EQ(finished, 1);

    // Its caller may hide it at the callback, even while it fades in.
    LeaveUnowned(0);
    const Handle<MenuSkinOfferDance> dance = MenuSkinOfferDance::Instance();
    dance->Show({}, false, Fade::Create(0.2f));
    dance->SetOnFinishCallback({this, [dance] { dance->Hide(); }});
    // Longer than the fade of 0.2 seconds, so a fade that went on after `Hide` would have brought
    // the screen back by now.
    Wait(0.5f);
    EXPECT_FALSE(dance->IsDisplayed());

    finished = 0;
    // The dance is opened a second time; `Open` replaces the callback that hid it, so it counts
    // among the four.
    Open<MenuSkinOfferDance>();
    Open<MenuSkinOfferExplosion>();
    Open<MenuSkinOfferGift>();
    Open<MenuSkinOfferScratch>();
    EXPECT_EQ(finished, 4);
    EXPECT_TRUE(Events("Show_skin").empty());
    // With nothing staged, nothing is there to tap.
    EXPECT_FALSE(Group<MenuSkinOfferDance>("Buttons").interactable);
    EXPECT_FALSE(Group<MenuSkinOfferExplosion>("Buttons").interactable);
    EXPECT_FALSE(Group<MenuSkinOfferScratch>("Buttons").interactable);
}

TEST_F(SkinShowcaseTest, TheSingleShowcasesGiveTheFirstSkinForTheirOwnVideo) {
    struct Case {
        std::function<void()> open, buy;
        const char* placement;
        const char* how;
    };
    const Case cases[] = {
        {[this] { Open<MenuSkinOfferDance>(); }, [] { MenuSkinOfferDance::Instance()->ButtonBuy(); }, "SkinDance",
         "Skin_offer_dance"},
        {[this] { Open<MenuSkinOfferExplosion>(); }, [] { MenuSkinOfferExplosion::Instance()->ButtonBuy(); },
         "SkinExplosion", "Skin_offer_explosion"},
        {[this] { Open<MenuSkinOfferGift>(); }, [] { MenuSkinOfferGift::Instance()->ButtonBuy(); }, "SkinGift",
         "Skin_offer_gift"},
    };
    // Each pass wins one skin for good and the next draw goes without it, so the cases win
    // `premium`, `video` and `coins1` in turn. On the first pass `LeaveUnowned` finds just five
    // unowned skins and only draws.
    for (const Case& test : cases) {
        // The skin won last is out of the offer.
        LeaveUnowned(5);
        finished = 0;
        placements.clear();
        test.open();
        Wait(2.5f);
        if (test.placement == std::string("SkinDance")) {
            const Label& price =
                *MenuSkinOfferDance::Instance()->GetObject()->Search("Price/Pill/Content/Label")->GetComponent<Label>();
            EXPECT_EQ(price.Text(), "600") << "the price that the video spares";
        }
        // The first tap is refused, the second is watched, and the third must not ask, which
        // leaves two placements.
        videos = {false, true};
        test.buy();
        EXPECT_FALSE(Owned(Offered().front())) << test.placement;
        test.buy();
        test.buy();
        EXPECT_EQ(placements, (std::vector<std::string>{test.placement, test.placement}));
        // The offer is not drawn again after the purchase, so its front is still the skin just
        // won.
        EXPECT_TRUE(Owned(Offered().front())) << test.placement;
        EXPECT_THAT(Events("Buy_skin").back(), HasSubstr(test.how));
        Wait(2.6f);
        EXPECT_EQ(finished, 1) << test.placement;
    }
}

TEST_F(SkinShowcaseTest, TheGiftOpensOnceOnATapAndBringsTheAvatarAndThenTheButtons) {
    MenuSkinOfferGift& gift = Open<MenuSkinOfferGift>();
    const Handle<SceneObject> tap = gift.GetObject()->Search("Tap");
    const Handle<SceneObject> buttons = gift.GetObject()->Search("Buttons");
    const Handle<SceneObject> avatar = gift.GetObject()->Search("Stage/Booth/Avatar0/Visual");
    EXPECT_FALSE(tap->IsActiveSelf());
    Wait(1.2f);
    // The steps below start from the tap, so the test stops if the box cannot be tapped yet.
    ASSERT_TRUE(tap->IsActiveSelf());
    EXPECT_FALSE(avatar->IsActiveSelf());
    gift.ButtonTap();
    EXPECT_FALSE(tap->IsActiveSelf());
    // Counted from the tap, the avatar appears between 0.3 and 0.4 seconds, and the buttons
    // between 0.3 + 0.1 + 1.5 = 1.9 and 2.05.
    Wait(0.3f);
    EXPECT_FALSE(avatar->IsActiveSelf());
    Wait(0.1f);
    EXPECT_TRUE(avatar->IsActiveSelf());
    Wait(1.5f);
    EXPECT_FALSE(buttons->IsActiveSelf());
    Wait(0.15f);
    EXPECT_TRUE(buttons->IsActiveSelf());
}

TEST_F(SkinShowcaseTest, TheScratchCardStartsAtAHundredthAndCompletesBeyondFourFifthsOnce) {
    MenuSkinOfferScratch& scratch = Open<MenuSkinOfferScratch>();
    EXPECT_FALSE(scratch.Helper());
    Wait(1);
    ASSERT_TRUE(scratch.Helper());
    // Valid only while the card is unfinished: the screen drops the helper in the frames after
    // completion, so nothing below may use this reference once `Frames` has run.
    MenuSkinOfferScratchs::ScratchCardHelper& helper = *scratch.Helper();
    videos = {true};
    scratch.ButtonBuy();
    EXPECT_TRUE(placements.empty()) << "nothing to claim before the card is clear";
    const Handle<SceneObject> content = scratch.GetObject()->Search("Card/Face/Window/Content");
    const CanvasGroup& claim = Group<MenuSkinOfferScratch>("Buttons/Free");
    int starts = 0, completions = 0;
    helper.OnStart.Add({this, [&] { ++starts; }});
    helper.OnComplete.Add({this, [&] { ++completions; }});
    for (const auto& [progress, started, complete] :
         {std::tuple{0.005f, 0, 0}, {0.01f, 1, 0}, {0.5f, 1, 0}, {0.8f, 1, 0}, {0.8001f, 1, 1}, {0.95f, 1, 1}}) {
        // Feeds the progress directly, without scratching. The start fires at 0.01 itself, while
        // completion needs more than 0.8: 0.8 leaves it at zero, 0.8001 fires it, and 0.95 does
        // not fire it again.
        helper.OnProgress(progress);
        EXPECT_EQ(std::pair(starts, completions), std::pair(started, complete)) << progress;
    }
    EXPECT_TRUE(content->IsActiveSelf());
    Frames();
    EXPECT_FALSE(scratch.Helper()) << "gone once complete";
    EXPECT_TRUE(claim.interactable);

    videos = {true};
    scratch.ButtonBuy();
    EXPECT_TRUE(Owned(Offered().front()));
}

TEST_F(SkinShowcaseTest, AFingerScratchesTheCardClear) {
    MenuSkinOfferScratch& scratch = Open<MenuSkinOfferScratch>();
    Wait(1);
    ASSERT_TRUE(scratch.Helper());
    EraseMask& coat = *scratch.Helper()->ScratchCardManager();
    const Rect rect = coat.GetRect()->LocalRect();
    // Draws strokes over the full width, 60 units apart from the lower edge to the upper, so this
    // time the progress comes from the erased coat itself. Together they must clear more than four
    // fifths of it; wider gaps could leave the card unfinished.
    for (float y = rect.min.y; y <= rect.Max().y; y += 60)
        coat.Erase({rect.min.x, y}, {rect.Max().x, y});
    Frames();
    EXPECT_FALSE(scratch.Helper());
    EXPECT_TRUE(Group<MenuSkinOfferScratch>("Buttons/Free").interactable);
}

} // namespace
} // namespace topsix
