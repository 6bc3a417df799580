/*
 * Drives the shop screen through its own button methods and checks what the player ends up with:
 * coins, owned and worn skins, puzzle pieces and studios. The fixture provides the YAML assets,
 * builds the managers over them, then creates the screens, fills the shop and shows it, and each
 * step needs the one before. Tests queue the outcomes of coming videos in `videos` and read in
 * `placements` where videos were asked for. Many taps are made twice in a row, so that a repeated
 * grant or payment would show in the totals.
 */
#include "framework/ui/widgets/carousel/ScrollSnap.h"
#include "match/saves/PlayerSave.h"
#include "meta/PuzzleSets.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/MetaScreenTest.h"
#include "meta/screens/shop/MenuShop.h"
#include "meta/screens/shop/ScrollSnapElementSkin.h"
#include "meta/screens/shop/SkinButton.h"

namespace topsix {
namespace {

// The fields are pasted in as they are between two commas, so a caller passes at least one `key:
// value` pair. Doubled braces are fmt's escape for a literal one: `d1` with `oldId: 1` gives
// `{guid: d1, oldId: 1, smartSkinnedMeshData: {mesh: {parts: [{sphere: 1}]}}}`.
std::string SkinYaml(const std::string& guid, const std::string& fields) {
    return fmt::format("{{guid: {}, {}, smartSkinnedMeshData: {{mesh: {{parts: [{{sphere: 1}}]}}}}}}", guid, fields);
}

/// The shipped shop over a worn skin, two skins for coins and one for a video; and the default studio beside a
/// beach whose puzzle has two pieces.
class ShopTest : public MetaScreenTest {
protected:
    ShopTest() {
        Provide();
        Build("components: [SkinManager: {skinLibraries: [t/skins]}, SceneryManager: {sceneryLibrary: t/sceneries}, "
              "PuzzleManager: {puzzleLibrary: t/puzzles}]");
        SkinManager::Instance()->Initialize(0);
        SceneryManager::Instance()->Initialize();
        PuzzleManager::Instance()->Initialize();
        Screens("  - use: screens/MenuCurrency\n  - use: screens/MenuShop");
        Shop().GenerateShop();
        Wait(0.2f);
        Shop().Show();
        Wait(0.5f);
    }

    // Also handed to `Restart`, which needs the same assets for the next run; a skin or puzzle
    // provided elsewhere would be absent there.
    static void Provide() {
        Assets::Provide("t/plain", SkinYaml("plain", "defaultState: Equipped"));
        Assets::Provide("t/d1", SkinYaml("d1", "oldId: 1"));
        Assets::Provide("t/d2", SkinYaml("d2", "oldId: 2"));
        Assets::Provide("t/video", SkinYaml("video", "oldId: 3, skinType: RewardedShop"));
        Assets::Provide("t/skins",
                        "{saveName: TestSkins, defaultSkin: t/plain, elements: [t/plain, t/d1, t/d2, t/video]}");
        ProvideBeachPuzzle(2, 1);
    }

    static MenuShop& Shop() { return *MenuShop::Instance(); }
    static Ref<Skin> SkinOf(std::string_view guid) {
        return SkinManager::Instance()->GetSkinLibrary()->GetElementByGuid(guid);
    }
    // Finds the button by guid over all pages, so tests do not depend on where `SkinPages` puts a
    // skin. It throws when there is no such button, and the reference cast throws on a page that
    // is not a skin page, so a broken setup ends the test at once.
    static SkinButton& ButtonOf(std::string_view guid) {
        for (const Handle<ScrollSnapElement>& page : Shop().SkinScrollSnap()->Elements())
            for (const Handle<SkinButton>& button : dynamic_cast<ScrollSnapElementSkin&>(*page).SkinButtons())
                if (button->GetSkin()->guid == guid)
                    return *button;
        throw std::logic_error("no button");
    }
    // The path starts at the shop's root and must exist even where the object is expected to be
    // hidden, since the result of the search is used unchecked.
    bool Shown(std::string_view path) { return Shop().GetObject()->Search(path)->IsActive(); }
    static SceneryLibraryElement& Beach() {
        return *SceneryManager::Instance()->GetSceneryLibrary()->GetElementByGuid("beach");
    }
};

// Makes one string a page, with the guids joined by spaces, so that a failed comparison prints
// readable pages: {{R1, D1}, {D2}} becomes "R1 D1" and "D2".
std::vector<std::string> Layout(const std::vector<std::vector<Ref<Skin>>>& pages) {
    std::vector<std::string> layout;
    for (const auto& page : pages) {
        std::string line;
        for (const Ref<Skin>& skin : page)
            line += (line.empty() ? "" : " ") + skin->guid;
        layout.push_back(line);
    }
    return layout;
}

TEST_F(ShopTest, APageHoldsAVideoSkinFirstAndAVipSkinFourth) {
    std::string elements;
    // Provides the skin and appends its path to `elements`, which is captured by reference;
    // clearing that string is what starts the second library.
    const auto add = [&elements](const std::string& guid, const std::string& fields) {
        Assets::Provide("t/" + guid, SkinYaml(guid, fields));
        elements += (elements.empty() ? "t/" : ", t/") + guid;
    };
    // The plain skins come first in the library, so the expected places of R1 and V1 cannot come
    // from the library's order. The 28 skins fill pages of 12, 12 and 4: the first takes R1, V1
    // and ten plain skins, the second R2 and eleven, and the last only the four plain ones left.
    for (int i = 1; i <= 25; ++i)
        add("D" + std::to_string(i), "skinType: Default");
    add("R1", "skinType: RewardedShop");
    add("V1", "skinType: Vip");
    add("R2", "skinType: RewardedShop");
    Assets::Provide("t/many", "{saveName: Many, defaultSkin: t/D1, elements: [" + elements + "]}");
    EXPECT_EQ(Layout(MenuShop::SkinPages(Assets::Load<SkinLibrary>("t/many")->elements)),
              (std::vector<std::string>{"R1 D1 D2 V1 D3 D4 D5 D6 D7 D8 D9 D10",
                                        "R2 D11 D12 D13 D14 D15 D16 D17 D18 D19 D20 D21", "D22 D23 D24 D25"}));
    // Short of four skins, the VIP one goes last.
    elements.clear();
    add("A", "skinType: Default");
    add("B", "skinType: Default");
    add("V", "skinType: Vip");
    Assets::Provide("t/few", "{saveName: Few, defaultSkin: t/A, elements: [" + elements + "]}");
    EXPECT_EQ(Layout(MenuShop::SkinPages(Assets::Load<SkinLibrary>("t/few")->elements)),
              std::vector<std::string>{"A B V"});
}

TEST_F(ShopTest, ARandomSkinCostsExactlyItsPriceOnceWhichThenRises) {
    Player().ResetCurrency();
    Player().IncrementCurrency(200);
    // The coins were changed behind the shop's back, so the panel is refreshed by hand before its
    // state is checked.
    Shop().UpdateSkinPrize();
    EXPECT_TRUE(Shown("Panel/Skins/Random"));
    EXPECT_FALSE(Shown("Panel/Skins/FreeMoney"));
    // The first tap spends all 200 coins and raises the price to 400; the second comes before any
    // frame has run and must neither buy nor pay.
    Shop().ButtonSkinBuyRandom();
    Shop().ButtonSkinBuyRandom();
    Wait(1);
    EXPECT_EQ(Player().Currency(), 0);
    EXPECT_EQ(Player().NextRandomSkinPrice(), 400);
    // The draw may give either skin, so the test asks that exactly one of the two is owned: two
    // bools differ only then.
    EXPECT_NE(SkinOf("d1")->IsOwned(), SkinOf("d2")->IsOwned());
    const Ref<Skin> bought = SkinOf("d1")->IsOwned() ? SkinOf("d1") : SkinOf("d2");
    EXPECT_EQ(SkinManager::Instance()->GetEquipped(), bought);
    EXPECT_FALSE(Shown("Panel/Skins/Random"));
    EXPECT_TRUE(Shown("Panel/Skins/Next"));
    EXPECT_EQ(Shop().GetObject()->Search("Panel/Skins/Next/Price")->GetComponent<Label>()->Text(), "400");
    // Short of coins, nothing is bought.
    Player().IncrementCurrency(399);
    // The balance was 0, so it is now 399, one coin below the price of 400.
    Shop().ButtonSkinBuyRandom();
    Wait(1);
    EXPECT_EQ(Player().Currency(), 399);
}

TEST_F(ShopTest, VideosGrantOnlyWhenWatchedAndOnlyOnce) {
    Player().ResetCurrency();
    // Both requests below are recorded as placements, the first two of the list at the end, and
    // neither may grant anything.
    videos = {false};
    ButtonOf("video").ButtonOnClick();
    Shop().ButtonSkinFreeMoney();
    Wait(2);
    EXPECT_FALSE(SkinOf("video")->IsOwned());
    EXPECT_EQ(Player().Currency(), 0);

    // More watched videos are queued than the four taps may use, so a second tap that wrongly
    // asked again would be rewarded and show in the coins or the placements.
    videos = {true, true, true};
    ButtonOf("video").ButtonOnClick();
    ButtonOf("video").ButtonOnClick();
    EXPECT_TRUE(SkinOf("video")->IsOwned());
    EXPECT_EQ(SkinManager::Instance()->GetEquipped(), SkinOf("video"));
    Shop().ButtonSkinFreeMoney();
    Shop().ButtonSkinFreeMoney();
    Wait(2);
    EXPECT_EQ(Player().Currency(), 200);
    // The owned skin is worn by a tap, without a video.
    ButtonOf("plain").ButtonOnClick();
    EXPECT_EQ(SkinManager::Instance()->GetEquipped(), SkinOf("plain"));
    // Covers the whole test: two requests refused, two watched, and none from the repeated taps or
    // from the tap on the owned skin.
    EXPECT_EQ(placements,
              (std::vector<std::string>{"ShopRewardedSkin", "ShopCurrency", "ShopRewardedSkin", "ShopCurrency"}));
}

TEST_F(ShopTest, TheLastPieceUnlocksTheStudioFreeOrOffersItForAVideo) {
    CollectEvents();
    // The remote values that the analytics' start reads are in before the test sets its own.
    Frames(2);
    PerRun<LocalFirebase>().FinishReading();
    Frames(3);
    for (const char* unlockScenery : {"1", "0"}) {
        SetUnlockScenery(unlockScenery);
        // The second pass meets what the first one left, so the studio and its pieces are reset
        // before the shop is shown again.
        Beach().SetOwned(false);
        PuzzleManager::Instance()->GetPuzzleLibrary()->GetElementByGuid("beach-puzzle")->SetNumberOfPieceUnlocked(0);
        Shop().Hide();
        Shop().Show();
        Wait(0.5f);
        // Stops here if the shop does not stand on the beach, the second page after the default
        // studio, because the puzzle buttons pressed below name no puzzle.
        ASSERT_EQ(Shop().PuzzleScrollSnap()->CurrentIndex(), 1) << unlockScenery;
        EXPECT_TRUE(Shown("Panel/Studios/Free") || !Shown("Panel/Studios"));
        videos = {true, true, true};
        // Two taps for each piece must still give two pieces, not four; the wait lets one piece
        // finish before the next is asked for.
        for (int piece = 0; piece < 2; ++piece) {
            Shop().ButtonPuzzleFree();
            Shop().ButtonPuzzleFree();
            Wait(2.5f);
        }
        // Each piece is reported once, with the studio that it unlocks and the cohort of the free unlock.
        const std::vector<std::string> pieces = Events("Puzzle_piece");
        // Events add up over both passes, so the second ends with 2 + 2 = 4. The value is a `const
        // char*`, and the `string_view` makes the comparison look at the characters instead of the
        // pointers.
        ASSERT_EQ(pieces.size(), std::string_view(unlockScenery) == "1" ? 2u : 4u);
        EXPECT_THAT(pieces.back(), testing::HasSubstr(fmt::format(
                                       R"("Scenery":{},"Unlock_type":"Shop","Cohort":"{}")", Beach().OldId(),
                                       std::string_view(unlockScenery) == "1" ? "UnlockFree" : "UnlockRewarded")));
        EXPECT_EQ(
            PuzzleManager::Instance()->GetPuzzleLibrary()->GetElementByGuid("beach-puzzle")->NumberOfPieceUnlocked(),
            2);
        EXPECT_EQ(Beach().IsOwned(), std::string_view(unlockScenery) == "1");
        // Only the "0" pass gets here: the pieces alone do not give the studio, and the unlock
        // button has to.
        if (!Beach().IsOwned()) {
            Shop().ButtonPuzzleUnlock();
            EXPECT_TRUE(Beach().IsOwned());
        }
        EXPECT_TRUE(Beach().IsEquipped());
    }
}

TEST_F(ShopTest, AFreePieceIsKeptBeforeItsAnimationEnds) {
    Shop().Hide();
    Shop().Show();
    Wait(0.5f);
    ASSERT_EQ(Shop().PuzzleScrollSnap()->CurrentIndex(), 1);
    videos = {true};
    Shop().ButtonPuzzleFree();
    // Only a moment passes here, against the 2.5 seconds that the test above allows a piece, so
    // the run ends while the piece is still being shown.
    Frames();
    Restart([] { Provide(); });
    // Without shop or screens in the new run, the count of 1 can only come from what the previous
    // run saved.
    Build("components: [PuzzleManager: {puzzleLibrary: t/puzzles}]");
    PuzzleManager::Instance()->Initialize();
    EXPECT_EQ(PuzzleManager::Instance()->GetPuzzleLibrary()->GetElementByGuid("beach-puzzle")->NumberOfPieceUnlocked(),
              1);
}

TEST_F(ShopTest, BackCallsTheCallerOnce) {
    int back = 0;
    Shop().SetOnBackCallback({this, [&back] { ++back; }});
    Shop().ButtonBack();
    Shop().ButtonBack();
    // Read without running a frame, so the callback has to be called inside `ButtonBack` itself.
    EXPECT_EQ(back, 1);
}

} // namespace
} // namespace topsix
