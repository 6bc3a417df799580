/*
 * Runs the home screen: it sets up its buttons on each show, moves them between two layouts, and
 * carries out what each button starts. Flows that belong to other screens go through the seams,
 * which may be unset. One busy flag is shared by the tournament, shop, daily bonus and rewarded
 * video buttons, so while one is under way the others do nothing; the flow that took it releases
 * it, or the next show does. Grants write the save first and only then animate the currency band
 * or the puzzle popup.
 */
#include "meta/screens/home/MenuHome.h"

#include "engine/assets/Checker.h"
#include "engine/core/Application.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/device/Device.h"
#include "framework/core/extensions/Lists.h"
#include "framework/core/tasks/TaskSequence.h"
#include "framework/ui/screens/VorlaUi.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/popups/PuzzlePieceGrant.h"
#include "meta/collections/puzzles/PuzzleLibrary.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/skins/SkinEvents.h"
#include "meta/collections/skins/SkinLibrary.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/ScreenSeams.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "modes/tournaments/TournamentBanner.h"
#include "services/publisher_sdk/LMAnalytics.h"

namespace topsix {

namespace {

constexpr int dailyBonusCoins = 500;
constexpr float dailyChallengePopDelay = 0.5f, dailyChallengePop = 0.25f;
/// How long the puzzle popup stays once its piece is in place.
constexpr float popupHoldSeconds = 0.25f;

const ScreenSeams& Seams() {
    return PerRun<ScreenSeams>();
}
// Calling an empty std::function throws, so an unset seam is skipped here.
void Call(const std::function<void()>& seam) {
    if (seam)
        seam();
}

/// Grants shown on the home come from its middle when no button gave them.
Vec3 ScreenMiddle() {
    // A 1080 by 1920 screen gives (540, 960, 0); without a device the point is the origin.
    const Handle<Device> device = Device::Instance();
    const Vec2 size = device ? device->ScreenSize() : Vec2(0);
    return {size.x / 2, size.y / 2, 0};
}

} // namespace

// The parts listed here are used without a null check. Those left out are optional, and each use
// of them tests the handle first, so a new unguarded use needs its part added here.
void MenuHome::Check(const Checker& check) const {
    check.Required(logo);
    check.Required(playButton);
    check.Required(joinButton);
    check.Required(dailyBonusButton);
    check.Required(rewardedSkinButton);
    check.Required(rewardedPuzzleButton);
    check.Required(keyboardInputField);
    check.Required(headerCanvasGroup);
    check.Required(bottomHiddenTournamentCanvasGroup);
    check.Required(flyingButtons);
    check.Required(dailyChallengeButton);
}

void MenuHome::OnShowStart() {
    Ui::OnShowStart();
    // Starting a tournament leaves the flag set on purpose, and this is where it is released.
    busy = false;
    Call(Seams().showTeaser);
    UpdateShopNotifCircle();
    UpdateRewardedGift();
    // An unset seam counts as tutorial. The tutorial shows the logo and the play button; otherwise
    // the join button and the banner take their place.
    const bool tutorial = !Seams().isTutorial || Seams().isTutorial();
    logo->SetActive(tutorial);
    playButton->SetActive(tutorial);
    joinButton->SetActive(!tutorial);
    if (tournamentBanner)
        tournamentBanner->GetObject()->SetActive(!tutorial);
    // Fills the field before the submit listener is added.
    ShowPlayerName();
    // Added on each show and removed in OnHideStart; the pair must stay matched, or one submit
    // would reach the handler several times.
    keyboardInputField->onSubmitEdit.Add({this, &MenuHome::OnInputFieldSubmit});
    dailyBonusButton->SetActive(Game::Player().DailyBonusAvailable());
    flyingButtons->GetObject()->SetActive(true);
    // Hidden first even when unlocked, so that the button pops in half a second after the show
    // starts. The delay is kept in a member because OnHideEnd cancels it if the home leaves
    // sooner.
    dailyChallengeButton->SetActive(false);
    if (Game::Player().IsDailyChallengeUnlocked()) {
        const Handle<SceneObject> button = dailyChallengeButton;
        dailyChallengeButtonTween = Tween::DelayedCall(this, dailyChallengePopDelay, [button] {
            button->SetActive(true);
            TweenScale(button, 1.f, dailyChallengePop).From(0).SetEase(Ease::OutBack);
        });
    }
    if (dailyChallengeNotifCircle)
        dailyChallengeNotifCircle->SetNumberOfNotification(Game::Player().DailyChallengeFreeAvailable() ? 1 : 0);
}

void MenuHome::OnShowEnd() {
    Ui::OnShowEnd();
    // The flag is cleared as it is read, so one notification pays once even if the home is shown
    // again.
    if (!std::exchange(notifReward, false))
        return;
    Game::Player().IncrementCurrency(Settings::Instance()->notifPriceMoney);
    Game::Player().Save();
    if (const Handle<MenuCurrency> band = MenuCurrency::Instance()) {
        band->PlayCollectMoney(ScreenMiddle(), 1);
        // No value is passed, so the count goes to whatever the balance is when the call runs,
        // 0.25 s before the flight ends.
        Tween::DelayedCall(band.Get(), 0.75f, [band] { band->UpdateMoney(0.5f); });
    }
}

void MenuHome::OnHideStart() {
    Ui::OnHideStart();
    keyboardInputField->onSubmitEdit.Remove({this, &MenuHome::OnInputFieldSubmit});
    if (Settings::Instance()->debug)
        Call(Seams().hideTournamentDebug);
    Call(Seams().hideTeaser);
}

void MenuHome::OnHideEnd() {
    Ui::OnHideEnd();
    dailyChallengeButtonTween.Kill();
    sequenceSetMode.Kill();
    // Drops the handle to the finished or cut sequence; a later SetMode builds a new one from the
    // positions it finds.
    sequenceSetMode = {};
    if (const Handle<PuzzleManager> puzzles = PuzzleManager::Existing())
        puzzles->NextPiece();
}

void MenuHome::SetTournamentBanner(const TournamentData& data) {
    if (tournamentBanner)
        tournamentBanner->SetTournamentData(data);
}

void MenuHome::ShowPlayerName() {
    // The field holds only the saved name, while the placeholder shows the name to display.
    // Setting it without notifying keeps this refresh from counting as an edit.
    keyboardInputField->SetTextWithoutNotify(Game::Player().RealPlayerName());
    if (playerNamePlaceholder)
        playerNamePlaceholder->SetText(Game::Player().PlayerName());
}

void MenuHome::SetGroup(const Handle<CanvasGroup>& group, float alpha, bool live) {
    group->alpha = alpha;
    group->interactable = live;
    group->blocksPointers = live;
}

// Moves four blocks vertically between their two authored heights and fades the header and bottom
// group. The mode itself changes at once, so Mode() already gives the new one while the animation
// runs.
void MenuHome::SetMode(MenuHomeModes mode, float duration) {
    menuHomeMode = mode;
    // Stopped before the positions are read below, so a change of mode in mid-move continues from
    // where the blocks are.
    sequenceSetMode.Kill();
    const bool home = mode == MenuHomeModes::Default;
    const float bannerY = home ? tournamentBannerDefaultPosY : tournamentBannerTournamentPosY;
    const float bottomY = home ? bottomButtonsDefaultPosY : bottomButtonsTournamentPosY;
    const float flyingY = home ? flyingButtonsDefaultPosY : flyingButtonsTournamentPosY;
    const float teaserY = home ? monetizrPositionDefault : monetizrPositionTournament;
    // Only the height is interpolated; x is read back each time and kept. With the default
    // heights, the teaser going from -800 to -650 is at -725 when t is 0.5.
    const auto place = [](const Handle<RectTransform>& rect, float from, float to, float t) {
        if (rect)
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, std::lerp(from, to, t)});
    };
    // A missing block yields 0, which is never applied because place skips it too.
    const auto y = [](const Handle<RectTransform>& rect) { return rect ? rect->AnchoredPosition().y : 0.f; };
    const float bannerFrom = y(tournamentBannerRect), bottomFrom = y(bottomButtons), flyingFrom = y(flyingButtons),
                teaserFrom = y(monetrizrTeaserRectTransform);
    const auto move = [=, this](float t) {
        place(tournamentBannerRect, bannerFrom, bannerY, t);
        place(bottomButtons, bottomFrom, bottomY, t);
        place(flyingButtons, flyingFrom, flyingY, t);
        place(monetrizrTeaserRectTransform, teaserFrom, teaserY, t);
    };
    // Leaving the home, the bottom buttons stop taking input before they fade, keeping their
    // present alpha so that they do not blink out.
    if (!home) {
        SetGroup(bottomHiddenTournamentCanvasGroup, bottomHiddenTournamentCanvasGroup->alpha, false);
        if (Settings::Instance()->debug)
            Call(Seams().showTournamentDebug);
    }
    // Sets everything the sequence would have ended on, including the input state of the bottom
    // group.
    if (duration <= 0) {
        move(1);
        headerCanvasGroup->alpha = home ? 1.f : 0.f;
        SetGroup(bottomHiddenTournamentCanvasGroup, home ? 1.f : 0.f, home);
        return;
    }
    const Sequence sequence(this);
    sequence.Insert(0, TweenAlpha(headerCanvasGroup, home ? 1.f : 0.f, duration / 2));
    sequence.Insert(0, TweenAlpha(bottomHiddenTournamentCanvasGroup, home ? 1.f : 0.f, duration / 2));
    // Coming back, the buttons take input only once fully visible. For a duration of 0.5 the fades
    // end and input returns at 0.25 s, while the blocks move on until 0.5 s.
    if (home)
        sequence.InsertCallback(duration / 2, [this] {
            bottomHiddenTournamentCanvasGroup->interactable = true;
            bottomHiddenTournamentCanvasGroup->blocksPointers = true;
        });
    // This ease overshoots, so t goes slightly below 0 and above 1; std::lerp extrapolates there
    // and the blocks swing past their places before settling.
    sequence.Insert(0, Tween::Custom(this, duration, move).SetEase(Ease::InOutBack));
    sequenceSetMode = sequence;
}

// Offers one gift at most: a random skin not yet owned or, when none is left, a piece of the
// current puzzle. Everything is cleared first, so with neither available both buttons stay hidden.
// Each call draws again, and the offered skin may change.
void MenuHome::UpdateRewardedGift() {
    rewardedSkinButton->SetActive(false);
    rewardedPuzzleButton->SetActive(false);
    rewardedGiftSkin = nullptr;
    std::vector<Ref<Skin>> candidates;
    if (const Handle<SkinManager> skins = SkinManager::Existing(); skins && skins->GetSkinLibrary())
        for (const Ref<Skin>& authored : rewardedGiftSkins) {
            // The lookup falls back on the default skin: an entry that the active library lacks is passed over.
            const Ref<Skin> skin = authored ? skins->GetSkinById(authored->guid) : nullptr;
            if (skin && skin->guid == authored->guid && !skin->IsOwned())
                candidates.push_back(skin);
        }
    if (!candidates.empty()) {
        // The pick is kept in a member because the button must grant the very skin that is
        // pictured.
        rewardedGiftSkin = RandomItem(candidates);
        rewardedSkinButton->SetActive(true);
        for (const Handle<Image>& image : {rewardedSkinImage, rewardedSkinShadowImage})
            if (image)
                image->sprite = rewardedGiftSkin->GetSprite();
        return;
    }
    const Handle<PuzzleManager> puzzles = PuzzleManager::Existing();
    if (const Ref<PuzzleElement> puzzle = puzzles ? puzzles->CurrentPuzzleElement() : nullptr) {
        rewardedPuzzleButton->SetActive(true);
        if (rewardedPuzzlePiece)
            rewardedPuzzlePiece->SetColor(puzzle->GetColor());
    }
}

void MenuHome::UpdateShopNotifCircle() {
    if (!shopNotifCircle)
        return;
    // The number counts kinds of things to do, from 0 to 2, not items. Three finished puzzles
    // waiting to be unlocked add 1 together, and a balance that covers the next skin adds 1 more.
    int count = 0;
    if (const Handle<PuzzleManager> puzzles = PuzzleManager::Existing(); puzzles && puzzles->GetPuzzleLibrary()) {
        const auto& elements = puzzles->GetPuzzleLibrary()->elements;
        count += std::ranges::any_of(
            elements, [](const Ref<PuzzleElement>& puzzle) { return puzzle->IsCompleted() && !puzzle->IsUnlocked(); });
    }
    // The comparison adds 0 or 1; a balance exactly equal to the price counts.
    count += Game::Player().Currency() >= Game::Player().NextRandomSkinPrice();
    shopNotifCircle->SetNumberOfNotification(count);
}

bool MenuHome::StartTournament() {
    // The tournament takes the home down; until it shows again, a second tap starts nothing.
    if (!Seams().playTournament || std::exchange(busy, true))
        return false;
    Seams().playTournament();
    return true;
}

void MenuHome::ButtonPlay() {
    // The event is sent only for a tap that really started the tournament; ButtonJoin does the
    // same.
    if (StartTournament())
        LMAnalytics::NewDesignEvent("Play_Tuto");
}

void MenuHome::ButtonJoin() {
    if (StartTournament())
        LMAnalytics::NewDesignEvent("Join_Tournament_MainMenu",
                                    {{"value", std::to_string(Game::Player().TournamentNum())}});
}

void MenuHome::ButtonSettings() {
    Call(Seams().showSettings);
}

void MenuHome::ButtonDailyChallenge() {
    Call(Seams().openDailyChallenge);
}

void MenuHome::ButtonShop() {
    if (!Seams().showShop || std::exchange(busy, true))
        return;
    // Remembered for the closing callback, so that the band is undone the way it was changed even
    // if the mode differs by then.
    const bool tournament = menuHomeMode == MenuHomeModes::Tournament;
    const Handle<MenuCurrency> band = MenuCurrency::Instance();
    LMAnalytics::NewDesignEvent(tournament ? "GoToShop_From_Tournament" : "GoToShop_From_MainMenu");
    // Under a tournament the band is shown for the shop with coins only and hidden afterwards. On
    // the title screen it stays, and only its key folds away and comes back.
    if (band && tournament)
        band->Show(MenuCurrency::DisplayModes::Money, false);
    else if (band)
        band->HideKey(0.5f);
    Seams().showShop({this, [this, band, tournament] {
                          busy = false;
                          UpdateShopNotifCircle();
                          UpdateRewardedGift();
                          if (band && tournament)
                              band->Hide();
                          else if (band)
                              band->ShowKey(0.5f);
                      }});
}

// Pays at 0.1 s, starts the count-up and shrinks the button at 0.85 s, and gives input back at
// 1.35 s. Busy stops a second claim, and the root is blocked so that other input does not cut in.
void MenuHome::ButtonDailyBonus() {
    if (!Game::Player().DailyBonusAvailable() || std::exchange(busy, true))
        return;
    const Handle<VorlaUi> root = VorlaUi::Existing();
    const Handle<MenuCurrency> band = MenuCurrency::Instance();
    if (root)
        root->Block();
    TaskSequence(this)
        .AddWait(0.1f)
        .AddTask([this, band] {
            Game::Player().IncrementCurrency(dailyBonusCoins);
            // The coins and the time of the claim go into the same save, so neither is stored
            // without the other.
            Game::Player().SetLastDailyBonusAt();
            Game::Player().Save();
            if (band)
                band->PlayCollectMoney(dailyBonusButton->Position(), 1);
        })
        .AddWait(0.75f)
        .AddTask([this, band] {
            if (band)
                band->UpdateMoney(0.5f);
            const Handle<SceneObject> button = dailyBonusButton;
            // The scale is put back once the button is inactive, because OnShowStart only
            // activates it again and would otherwise show it at size 0.
            TweenScale(button, 0.f, 0.5f).SetEase(Ease::InBack).OnComplete([button] {
                button->SetActive(false);
                button->SetLocalScale(Vec3(1));
            });
        })
        .AddWait(0.5f)
        .AddTask([this, root] {
            if (root)
                root->Unblock();
            busy = false;
            // The new coins may now cover the next skin.
            UpdateShopNotifCircle();
        })
        .Start();
}

void MenuHome::ButtonRewardedSkin() {
    if (!rewardedGiftSkin || std::exchange(busy, true))
        return;
    // A copy of its own, since UpdateRewardedGift clears the member and may choose another skin
    // while the callback still has to report this one.
    const Ref<Skin> skin = rewardedGiftSkin;
    PerRun<ScreenSeams>().ShowRewardedVideo("MainMenuSkinReward", {this, [this, skin](bool watched) {
                                                                       // The flag is released whether or not the video was
                                                                       // watched; an unwatched one leaves the same offer on
                                                                       // screen.
                                                                       busy = false;
                                                                       if (!watched)
                                                                           return;
                                                                       rewardedSkinButton->SetActive(false);
                                                                       const Handle<SkinManager> skins =
                                                                           SkinManager::Instance();
                                                                       skins->SetOwned(skin);
                                                                       skins->SetEquipped(skin);
                                                                       skins->GetSkinLibrary()->Save();
                                                                       // Comes after the skin is marked as owned, as the
                                                                       // search passes over owned skins and would otherwise
                                                                       // be able to offer it again.
                                                                       UpdateRewardedGift();
                                                                       SkinEvents::Bought(skin->OldId(), 0, "Home");
                                                                   }});
}

void MenuHome::ButtonRewardedPuzzle() {
    const Handle<PuzzleManager> puzzles = PuzzleManager::Existing();
    // Busy is taken last, so a tap without a puzzle in progress does not lock the screen.
    if (!puzzles || !puzzles->CurrentPuzzleElement() || std::exchange(busy, true))
        return;
    // A watched video keeps busy set and hands it to GivePiece, which releases it when the popup
    // is done; an unwatched one releases it here.
    PerRun<ScreenSeams>().ShowRewardedVideo("MainMenuPuzzlePiece", {this, [this](bool watched) {
                                                                        if (watched)
                                                                            GivePiece();
                                                                        else
                                                                            busy = false;
                                                                    }});
}

void MenuHome::GivePiece() {
    const Handle<PuzzleManager> puzzles = PuzzleManager::Existing();
    const Ref<PuzzleElement> puzzle = puzzles ? puzzles->CurrentPuzzleElement() : nullptr;
    // The puzzle may have been finished meanwhile: with none in progress there is no piece to give.
    if (!puzzle) {
        // This early way out must release the flag too, since no popup will follow to do it. The
        // refresh then withdraws the offer.
        busy = false;
        return UpdateRewardedGift();
    }
    LMAnalytics::NewDesignEvent("PuzzlePiece");
    PuzzlePieceGrant::Report(puzzle, "MainMenu");
    rewardedPuzzleButton->SetActive(false);
    // Runs when the popup flow ends. The offer is refreshed only then, so it reflects the puzzle
    // after the piece was added.
    const Callback<> done{this, [this] {
                              busy = false;
                              UpdateRewardedGift();
                          }};
    PuzzlePieceGrant::Play(puzzle, this, 0, popupHoldSeconds, done);
}

void MenuHome::OnInputFieldSubmit(const std::string& text) {
    // A field still open when the game quits submits as it goes, after the records.
    const Handle<Game> game = Game::Existing();
    // ShowPlayerName put the saved name in the field, so a submit without a change is equal to it
    // and writes nothing.
    if (!game || !game->playerSave || text == Game::Player().RealPlayerName())
        return;
    Game::Player().SetPlayerName(text);
    Game::Player().Save();
    // The name to display is read back from the save, not taken from the typed text.
    if (playerNamePlaceholder)
        playerNamePlaceholder->SetText(Game::Player().PlayerName());
}

} // namespace topsix
