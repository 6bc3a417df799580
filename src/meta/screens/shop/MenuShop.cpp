/*
 * Fills the shop's two carousels, redraws its prices, counters and buttons, and carries out
 * purchases and rewards. SkinPages deals the skins out to pages, while the scenery pages follow
 * the library one for one, so that an index in one serves for the other. The Update methods redraw
 * from the current state, and the button handlers change that state and then refresh what depends
 * on it. The random purchase, the free coins and the free piece share the flag `granting`, raised
 * with Block and cleared with Unblock in their last step.
 */
#include "meta/screens/shop/MenuShop.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/extensions/Lists.h"
#include "framework/localization/elements/ElementNumericFormat.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "framework/ui/screens/VorlaUi.h"
#include "framework/ui/transitions/Immediate.h"
#include "framework/ui/widgets/NotifCircle.h"
#include "framework/ui/widgets/PieceRewardUi.h"
#include "framework/ui/widgets/TabSystem.h"
#include "framework/ui/widgets/carousel/ScrollSnap.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/popups/PuzzlePieceGrant.h"
#include "meta/collections/puzzles/PuzzleElement.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/puzzles/PuzzleUi.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/collections/skins/SkinEvents.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/shop/ScrollSnapElementPuzzle.h"
#include "meta/screens/shop/ScrollSnapElementSkin.h"
#include "meta/screens/shop/SkinButton.h"
#include "services/ads/RewardedAvailableButton.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/remote_config/VorlaRemoteConfig.h"

#include <algorithm>
#include <deque>

namespace topsix {
namespace {

constexpr int skinsPerPage = 12;
/// Where a page's `Vip` skin goes, when the page has room.
constexpr std::size_t vipPlace = 3;
constexpr int freeMoneyCoins = 200;
constexpr float generateSeconds = 0.1f;
// Seconds from the press to the payment, while the carousel turns to the chosen skin.
constexpr float purchaseSeconds = 0.5f;
constexpr float countSeconds = 0.5f;

// Decides in PieceGranted what a completed puzzle does: 1 unlocks its scenery at once, 0 offers
// the unlock button. Without a remote config the answer is 0.
int UnlockScenery() {
    const Handle<VorlaRemoteConfig> remote = VorlaRemoteConfig::Instance();
    return remote ? remote->RemoteConfigs().UnlockScenery().Value() : 0;
}

void Block() {
    if (const Handle<VorlaUi> root = VorlaUi::Existing())
        root->Block();
}

void Unblock() {
    if (const Handle<VorlaUi> root = VorlaUi::Existing())
        root->Unblock();
}

// What a random purchase can give. Skins of a video and of the VIP are left out, so the result can
// be empty while some skins are still not owned.
std::vector<Ref<Skin>> UnownedDefaults() {
    std::vector<Ref<Skin>> found;
    for (const Ref<Skin>& skin : SkinManager::Instance()->GetSkinLibrary()->elements)
        if (skin->SkinType() == SkinTypes::Default && !skin->IsOwned())
            found.push_back(skin);
    return found;
}

// Visits the pages of type Page in carousel order and passes over elements of another type.
template <class Page, class F>
void ForEachPage(const ScrollSnap& carousel, F&& visit) {
    for (const Handle<ScrollSnapElement>& element : carousel.Elements())
        if (auto* page = dynamic_cast<Page*>(element.Get()))
            visit(*page);
}

} // namespace

// The fields listed here are used without a null test. The player's preview, the particles and the
// three RewardedAvailableButton fields are missing because they are optional, and the code tests
// them before use.
void MenuShop::Check(const Checker& check) const {
    check.Required(skinNotifCircle);
    check.Required(skinScrollSnap);
    check.Required(skinNextPrize);
    check.Required(skinNextPrizeText);
    check.Required(skinButtonFreeMoney);
    check.Required(skinButtonRandom);
    check.Required(skinButtonRandomText);
    check.Required(puzzleNotifCircle);
    check.Required(puzzleScrollSnap);
    check.Required(puzzleTitle);
    check.Required(puzzlePieceRewardUi);
    check.Required(puzzlePieceCountText);
    check.Required(puzzleButtonSelect);
    check.Required(puzzleButtonSelected);
    check.Required(puzzleButtonFree);
    check.Required(puzzleButtonUnlock);
    check.Required(tabSystem);
}

// Deals the skins into pages of at most twelve, keeping the library's order within each type. With
// 25 default skins, one of a video and one of the VIP, the first page takes both special ones and
// 10 defaults, the second 12 defaults and the third the last 3. Each round takes at least one
// skin, so the loop ends, and an empty library gives no pages.
std::vector<std::vector<Ref<Skin>>> MenuShop::SkinPages(const std::vector<Ref<Skin>>& skins) {
    std::deque<Ref<Skin>> defaults, rewarded, vip;
    for (const Ref<Skin>& skin : skins) {
        switch (skin->SkinType()) {
        case SkinTypes::Default: defaults.push_back(skin); break;
        case SkinTypes::RewardedShop: rewarded.push_back(skin); break;
        case SkinTypes::Vip: vip.push_back(skin); break;
        }
    }
    const auto take = [](std::deque<Ref<Skin>>& from) {
        Ref<Skin> first = from.front();
        from.pop_front();
        return first;
    };
    std::vector<std::vector<Ref<Skin>>> pages;
    while (!defaults.empty() || !rewarded.empty() || !vip.empty()) {
        // Each page has room for one skin of a video and one of the VIP's beside the others.
        int room = skinsPerPage;
        const Ref<Skin> first = rewarded.empty() ? nullptr : (--room, take(rewarded));
        const Ref<Skin> special = vip.empty() ? nullptr : (--room, take(vip));
        std::vector<Ref<Skin>> page;
        while (room-- > 0 && !defaults.empty())
            page.push_back(take(defaults));
        if (first)
            page.insert(page.begin(), first);
        // The video's skin is already in front and counts here. With four or more skins on the
        // page the VIP's lands at index 3, the fourth place; with fewer it goes last.
        if (special)
            page.insert(page.size() >= vipPlace + 1 ? page.begin() + vipPlace : page.end(), special);
        pages.push_back(std::move(page));
    }
    return pages;
}

// The tabs and carousels are initialized before pages are added. Both tabs are then opened in turn
// while the screen is shown, and the callback runs after the screen is hidden again.
void MenuShop::GenerateShop(Callback<> callback) {
    tabSystem->Initialize();
    skinScrollSnap->Initialize();
    puzzleScrollSnap->Initialize();
    GenerateSkinTab();
    GeneratePuzzleTab();
    Show({}, false, std::make_shared<Immediate>(), true);
    tabSystem->SwitchToTab(0);
    tabSystem->SwitchToTab(1);
    delay = Tween::DelayedCall(this, generateSeconds, [this, callback] {
        Hide({}, std::make_shared<Immediate>());
        callback.Invoke();
    });
}

void MenuShop::RegenerateSkinTab() {
    skinScrollSnap->RemoveAllElements();
    GenerateSkinTab();
}

// Adds pages without removing old ones, so a second call needs the carousel emptied first, as
// RegenerateSkinTab does.
void MenuShop::GenerateSkinTab() {
    for (const std::vector<Ref<Skin>>& skins : SkinPages(SkinManager::Instance()->GetSkinLibrary()->elements))
        if (auto* page = dynamic_cast<ScrollSnapElementSkin*>(skinScrollSnap->AddElement()))
            page->SetSkins(skins);
}

// Adds a page for every scenery in library order. MoveToStartingPages relies on this when it uses
// a library index as a page index.
void MenuShop::GeneratePuzzleTab() {
    for (const Ref<SceneryLibraryElement>& scenery : SceneryManager::Instance()->GetSceneryLibrary()->elements)
        if (auto* page = dynamic_cast<ScrollSnapElementPuzzle*>(puzzleScrollSnap->AddElement()))
            page->SetScenery(scenery);
    UpdatePuzzleCompleted();
}

void MenuShop::OnShowStart() {
    Ui::OnShowStart();
    tabSystem->SwitchToTab(0);
    DressPreview();
    UpdateSkinPrize();
    UpdateSkinDisplay();
    UpdatePuzzleDisplay();
    MoveToStartingPages();
}

// The outlines wait for the end of the opening and go at the start of the closing, so they are not
// up during either transition.
void MenuShop::OnShowEnd() {
    Ui::OnShowEnd();
    ForEachPage<ScrollSnapElementPuzzle>(*puzzleScrollSnap, [](ScrollSnapElementPuzzle& page) {
        if (page.PuzzleUi())
            page.PuzzleUi()->ShowOutline();
    });
}

void MenuShop::OnHideStart() {
    Ui::OnHideStart();
    ForEachPage<ScrollSnapElementPuzzle>(*puzzleScrollSnap, [](ScrollSnapElementPuzzle& page) {
        if (page.PuzzleUi())
            page.PuzzleUi()->HideOutline();
    });
}

// Builds the player's data anew on each call, so that the preview follows a change of skin.
void MenuShop::DressPreview() {
    if (!playerContestant)
        return;
    playerContestant->SetFromContestantData(ContestantData::CreatePlayerContestant());
    if (const Handle<Animator>& animator = playerContestant->Animator()) {
        animator->SetEnabled(false);
        animator->SetEnabled(true);
    }
}

// Opens the skins at the first page holding the worn skin, or at page 0 if none does.
void MenuShop::MoveToStartingPages() {
    const Ref<Skin> worn = SkinManager::Instance()->GetEquipped();
    int skinPage = 0;
    const auto& pages = skinScrollSnap->Elements();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const auto* page = dynamic_cast<const ScrollSnapElementSkin*>(pages[static_cast<std::size_t>(i)].Get());
        if (page && std::ranges::any_of(page->SkinButtons(), [&worn](const Handle<SkinButton>& button) {
                return button && button->GetSkin() == worn;
            })) {
            skinPage = i;
            break;
        }
    }
    skinScrollSnap->MoveToIndex(skinPage);

    const auto& sceneries = SceneryManager::Instance()->GetSceneryLibrary()->elements;
    const auto index = [&sceneries](auto&& holds) {
        const auto found = std::ranges::find_if(sceneries, holds);
        return found == sceneries.end() ? -1 : static_cast<int>(found - sceneries.begin());
    };
    // The puzzles open at the first match of three tries: a completed puzzle whose scenery is not
    // owned, then any scenery not owned, then the worn one. If scenery 0 is owned, 1 is unfinished
    // and 2 is complete but not owned, page 2 opens; once 2 is owned, page 1 does. With no match
    // the index stays -1 and becomes 0.
    int puzzlePage = index([](const Ref<SceneryLibraryElement>& scenery) {
        return !scenery->IsOwned() && scenery->GetPuzzleElement() && scenery->GetPuzzleElement()->IsCompleted();
    });
    if (puzzlePage < 0)
        puzzlePage = index([](const Ref<SceneryLibraryElement>& scenery) { return !scenery->IsOwned(); });
    if (puzzlePage < 0)
        puzzlePage = index([](const Ref<SceneryLibraryElement>& scenery) { return scenery->IsEquipped(); });
    puzzleScrollSnap->MoveToIndex(std::max(puzzlePage, 0));
}

std::string MenuShop::Format(int value) const {
    const Ref<ElementNumericFormat>& format = Settings::Instance()->elementNumericFormat;
    return format ? format->Format(value) : std::to_string(value);
}

// Shows either the random purchase or the price with the offer of free coins, never both. At a
// price of 500, a player with 500 coins can buy and one with 499 cannot. Once no default skin is
// left to win, the purchase stays hidden however many coins there are.
void MenuShop::UpdateSkinPrize() {
    const int price = Game::Player().NextRandomSkinPrice();
    skinNextPrizeText->SetText(Format(price));
    skinButtonRandomText->SetText(Format(price));
    const bool buyable = Game::Player().Currency() >= price && !UnownedDefaults().empty();
    skinNotifCircle->SetNumberOfNotification(buyable ? 1 : 0);
    skinButtonRandom->SetActive(buyable);
    skinNextPrize->SetActive(!buyable);
    skinButtonFreeMoney->SetActive(!buyable);
}

void MenuShop::UpdateSkinDisplay() {
    ForEachPage<ScrollSnapElementSkin>(*skinScrollSnap, [](ScrollSnapElementSkin& page) { page.UpdateSkinDisplay(); });
    DressPreview();
}

// The title, count and buttons are shared by all the puzzle pages, so after the pages are redrawn
// the current one is selected again to refresh them.
void MenuShop::UpdatePuzzleDisplay() {
    ForEachPage<ScrollSnapElementPuzzle>(*puzzleScrollSnap,
                                         [](ScrollSnapElementPuzzle& page) { page.UpdatePuzzleDisplay(); });
    if (ScrollSnapElementPuzzle* page = CurrentPuzzlePage())
        page->OnSelect();
}

// The circle tells whether some completed puzzle still waits to be unlocked, not how many: three
// waiting puzzles also give 1.
void MenuShop::UpdatePuzzleCompleted() {
    const Handle<PuzzleManager> puzzles = PuzzleManager::Existing();
    const bool waiting =
        puzzles && puzzles->GetPuzzleLibrary() &&
        std::ranges::any_of(puzzles->GetPuzzleLibrary()->elements, [](const Ref<PuzzleElement>& puzzle) {
            return puzzle->IsCompleted() && !puzzle->IsUnlocked();
        });
    puzzleNotifCircle->SetNumberOfNotification(waiting ? 1 : 0);
}

// Null leaves the display as it was. The tests run from the furthest state back, and the first
// that holds picks the button: a puzzle at 9/9 that is not yet unlocked gets the unlock button,
// and one at 4/9 the button for a free piece.
void MenuShop::UpdatePuzzleElementDisplayed(const Ref<PuzzleElement>& puzzle) {
    if (!puzzle)
        return;
    puzzleTitle->SetActive(puzzle->NumberOfPiece() > 0);
    if (puzzle->NumberOfPiece() > 0) {
        puzzlePieceRewardUi->SetColor(puzzle->GetColor());
        puzzlePieceCountText->SetText(fmt::format("{}/{}", puzzle->NumberOfPieceUnlocked(), puzzle->NumberOfPiece()));
    }
    if (puzzle->IsEquipped())
        ShowPuzzleButton(puzzleButtonSelected);
    else if (puzzle->IsUnlocked())
        ShowPuzzleButton(puzzleButtonSelect);
    else if (puzzle->IsCompleted())
        ShowPuzzleButton(puzzleButtonUnlock);
    else
        ShowPuzzleButton(puzzleButtonFree);
}

void MenuShop::ShowPuzzleButton(const Handle<SceneObject>& shown) {
    for (const Handle<SceneObject>& button :
         {puzzleButtonSelect, puzzleButtonSelected, puzzleButtonFree, puzzleButtonUnlock})
        button->SetActive(button == shown);
}

void MenuShop::UnlockSkinFeedbacks() {
    VibrationManager::Instance()->HapticSuccess();
    if (unlockParticleSystem)
        unlockParticleSystem->Play();
}

// Null when the carousel has no current element or it is not a puzzle page, so callers test the
// result.
ScrollSnapElementPuzzle* MenuShop::CurrentPuzzlePage() const {
    return dynamic_cast<ScrollSnapElementPuzzle*>(puzzleScrollSnap->CurrentElement());
}

// Checks coins and candidates itself rather than trusting that the button was visible. The skin is
// drawn first and its button looked up afterwards, because the button does the unlocking and its
// page is the one to turn to.
void MenuShop::ButtonSkinBuyRandom() {
    const int price = Game::Player().NextRandomSkinPrice();
    const std::vector<Ref<Skin>> candidates = UnownedDefaults();
    if (granting || Game::Player().Currency() < price || candidates.empty())
        return;
    const Ref<Skin> skin = RandomItem(candidates);
    Handle<SkinButton> found;
    const auto& pages = skinScrollSnap->Elements();
    for (int i = 0; i < static_cast<int>(pages.size()) && !found; ++i)
        if (const auto* page = dynamic_cast<const ScrollSnapElementSkin*>(pages[static_cast<std::size_t>(i)].Get()))
            for (const Handle<SkinButton>& button : page->SkinButtons())
                if (button && button->GetSkin() == skin) {
                    found = button;
                    skinScrollSnap->SnapToIndex(i);
                    break;
                }
    // A skin on no page is not sold, and so not reported as sold.
    if (!found)
        return;
    LMAnalytics::NewDesignEvent("ShopRandomSkin", 0);
    SkinEvents::Bought(skin->OldId(), price, "Shop_currency");
    granting = true;
    Block();
    // The price was read before the delay, so the player pays the amount that was checked even
    // though the next price rises here. UpdateSkinPrize comes after both changes, so that it
    // compares the new balance with the new price.
    delay = Tween::DelayedCall(this, purchaseSeconds, [this, found, price] {
        Game::Player().IncrementCurrency(-price);
        Game::Player().IncreaseNextRandomSkinPrice();
        Game::Player().Save();
        if (const Handle<MenuCurrency> band = MenuCurrency::Instance())
            band->UpdateMoney(countSeconds);
        if (found)
            found->UnlockAndEquipSkin();
        UpdateSkinPrize();
        granting = false;
        Unblock();
    });
}

void MenuShop::ButtonSkinFreeMoney() {
    if (granting)
        return;
    freeMoneyOffer.Ask(this, "ShopCurrency", [this] {
        granting = true;
        Block();
        const Handle<MenuCurrency> band = MenuCurrency::Instance();
        // The coins are added and saved 0.1 s after the offer is granted, before the animation.
        // The count starts at 0.85 s and input returns at 1.35 s. Without the currency band the
        // coins are still given and the waits still run.
        sequence = TaskSequence(this);
        sequence.AddWait(0.1f)
            .AddTask([this, band] {
                Game::Player().IncrementCurrency(freeMoneyCoins);
                Game::Player().Save();
                if (band)
                    band->PlayCollectMoney(skinButtonFreeMoney->Position(), 1);
            })
            .AddWait(0.75f)
            .AddTask([band] {
                if (band)
                    band->UpdateMoney(countSeconds);
            })
            .AddWait(countSeconds)
            .AddTask([this] {
                if (skinButtonFreeMoneyRewardedAvailableButton)
                    skinButtonFreeMoneyRewardedAvailableButton->ResetOnClick();
                UpdateSkinPrize();
                granting = false;
                Unblock();
            })
            .Start();
    });
}

// Does nothing unless the current page's scenery is owned.
void MenuShop::ButtonPuzzleSelect() {
    ScrollSnapElementPuzzle* page = CurrentPuzzlePage();
    if (!page || !page->SceneryElement() || !page->SceneryElement()->IsOwned())
        return;
    ShowPuzzleButton(puzzleButtonSelected);
    SceneryManager& sceneries = *SceneryManager::Instance();
    sceneries.EquippeScenery(*page->SceneryElement());
    sceneries.GetSceneryLibrary()->Save();
}

void MenuShop::ButtonPuzzleFree() {
    if (granting)
        return;
    // The page and puzzle are looked up when the offer calls back, not when the button is pressed,
    // since either may have changed in between.
    freePieceOffer.Ask(this, "GetPiece", [this] {
        ScrollSnapElementPuzzle* page = CurrentPuzzlePage();
        const Ref<SceneryLibraryElement> scenery = page ? page->SceneryElement() : nullptr;
        const Ref<PuzzleElement> puzzle = scenery ? scenery->GetPuzzleElement() : nullptr;
        // A puzzle that was completed meanwhile gets no piece beyond its last.
        if (!puzzle || puzzle->IsCompleted())
            return;
        PuzzlePieceGrant::Report(puzzle, "Shop");
        granting = true;
        Block();
        const int piece = PuzzleManager::Instance()->KeepPiece(*puzzle);
        // The view may finish much later, so the page is kept by a handle and tested again. The
        // flag and the input are released even if the page is gone, and a page without a view runs
        // the callback at once for the same reason.
        const Handle<ScrollSnapElementPuzzle> held = page;
        const Callback<> shown{this, [this, held] {
                                   if (held)
                                       PieceGranted(*held);
                                   granting = false;
                                   Unblock();
                               }};
        if (page->PuzzleUi())
            page->PuzzleUi()->UnlockPiece(piece, shown);
        else
            shown.Invoke();
    });
}

// Refreshes the count after each piece, and goes on only when that piece completed a puzzle whose
// scenery is not owned. The remote value then picks between unlocking at once and offering the
// button; any value other than 0 or 1 leaves the buttons as they are.
void MenuShop::PieceGranted(ScrollSnapElementPuzzle& page) {
    const Ref<SceneryLibraryElement> scenery = page.SceneryElement();
    const Ref<PuzzleElement> puzzle = scenery ? scenery->GetPuzzleElement() : nullptr;
    if (!puzzle)
        return;
    if (puzzleButtonFreeRewardedAvailableButton)
        puzzleButtonFreeRewardedAvailableButton->ResetOnClick();
    puzzlePieceCountText->SetText(fmt::format("{}/{}", puzzle->NumberOfPieceUnlocked(), puzzle->NumberOfPiece()));
    if (!puzzle->IsCompleted() || scenery->IsOwned())
        return;
    const int unlock = UnlockScenery();
    if (unlock == 1) {
        SceneryManager::Instance()->UnlockScenery(*scenery);
        ShowPuzzleButton(puzzleButtonSelected);
        UpdatePuzzleCompleted();
    } else if (unlock == 0) {
        ShowPuzzleButton(puzzleButtonUnlock);
        UpdatePuzzleCompleted();
    }
}

// Refused while another grant is running. The page is read when the offer calls back, so the
// scenery unlocked is the one in view at that moment.
void MenuShop::ButtonPuzzleUnlock() {
    if (granting)
        return;
    unlockOffer.Ask(this, "UnlockScenery", [this] {
        ScrollSnapElementPuzzle* page = CurrentPuzzlePage();
        const Ref<SceneryLibraryElement> scenery = page ? page->SceneryElement() : nullptr;
        // Only a whole puzzle unlocks, and only once.
        if (!scenery || scenery->IsOwned() || !scenery->GetPuzzleElement() ||
            !scenery->GetPuzzleElement()->IsCompleted())
            return;
        SceneryManager::Instance()->UnlockScenery(*scenery);
        if (page->PuzzleUi())
            page->PuzzleUi()->CompletedFeedback();
        if (puzzleButtonUnlockRewardedAvailableButton)
            puzzleButtonUnlockRewardedAvailableButton->ResetOnClick();
        ShowPuzzleButton(puzzleButtonSelected);
        UpdatePuzzleCompleted();
    });
}

} // namespace topsix
