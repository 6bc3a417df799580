/*
 * Runs a visit to the chest room, from dealing the prizes to clearing the chests away.
 * `OnShowStart` starts it, `BuildPrizes` picks the prizes and each gets a cloned chest; the chests
 * then report back through `ChestOpened`, which counts keys and picks the bottom area.
 * `ButtonClose` only tells the caller, whose hide leads through `OnHideStart` and `OnHideEnd` to
 * `EndVisit`. The flags `visiting` and `leaving` and the number `visit` keep repeated shows, late
 * hide hooks and late video answers from touching the wrong visit.
 */
#include "meta/screens/chestroom/MenuChestroom.h"

#include "engine/assets/Checker.h"
#include "engine/ui/UiTweens.h"
#include "framework/cameras/VorlaCamera.h"
#include "framework/core/extensions/Lists.h"
#include "framework/localization/elements/ElementNumericFormat.h"
#include "framework/ui/widgets/PieceRewardUi.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/skins/SkinEvents.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/ScreenSeams.h"
#include "meta/screens/chestroom/ChestButton.h"

#include <algorithm>
#include <fmt/core.h>

namespace topsix::Uis {

using MenuChestrooms::ChestButton;
using MenuChestrooms::PrizeData;
using MenuChestrooms::PrizeTypes;

namespace {

constexpr const char* placement = "GetMoreKeys";
constexpr int keysPerBatch = 3;
/// The rules are made for nine chests: more keys are offered only while fewer have been opened.
constexpr int openedForContinue = 9;
/// Visits that bring a puzzle piece as the best prize: every third one, the first included.
constexpr int puzzleVisitEvery = 3;
constexpr float bottomSeconds = 0.5f, popSeconds = 0.5f, popDelay = 0.5f;

void SetLive(CanvasGroup& group, bool live) {
    group.interactable = live;
    group.blocksPointers = live;
}

std::string Format(int value) {
    const Ref<ElementNumericFormat>& format = Settings::Instance()->elementNumericFormat;
    return format ? format->Format(value) : std::to_string(value);
}

/// The first-visit rule looks at the second puzzle of the library, the one that players finish first.
bool SecondPuzzleIncomplete(const PuzzleManager& puzzles) {
    // The second puzzle is at index 1, so a library with fewer than two puzzles gives false and
    // the first-visit rule does not apply.
    const Ref<PuzzleLibrary>& library = puzzles.GetPuzzleLibrary();
    return library && library->elements.size() > 1 && !library->elements[1]->IsCompleted();
}

// An empty result, also when there is no manager or library, makes `BuildPrizes` fall back to
// coins.
std::vector<Ref<Skin>> UnownedDefaultSkins() {
    std::vector<Ref<Skin>> skins;
    const Handle<SkinManager> manager = SkinManager::Existing();
    if (!manager || !manager->GetSkinLibrary())
        return skins;
    for (const Ref<Skin>& skin : manager->GetSkinLibrary()->elements)
        if (skin->SkinType() == SkinTypes::Default && !skin->IsOwned())
            skins.push_back(skin);
    return skins;
}

} // namespace

void MenuChestroom::Check(const Checker& check) const {
    check.Required(defaultChestButton);
    check.Required(numberOfKeyText);
    check.Required(chestsCanvasGroup);
    check.Required(keyCountCanvasGroup);
    check.Required(moreKeysCanvasGroup);
    check.Required(continueCanvasGroup);
    check.Required(fullScreenContinue);
    check.Required(bestPrizeMoneyCanvasGroup);
    check.Required(bestPrizeMoneyText);
    check.Required(bestPrizeSkinCanvasGroup);
    check.Required(bestPrizeSkinImage);
    check.Required(bestPrizePuzzleCanvasGroup);
    check.Required(bestPrizePieceRewardUi);
}

void MenuChestroom::OnShowStart() {
    Ui::OnShowStart();
    // A caller may show the room again from the callback of its hide, before the hide's last hook.
    if (leaving)
        EndVisit();
    // A second show during a visit would hand out keys and chests anew.
    if (std::exchange(visiting, true))
        return;
    // A new number makes an answer from an earlier visit stale: a video asked for in visit 4 and
    // answered in visit 5 is ignored.
    ++visit;
    videoPending = false;
    chestOpenedCount = 0;
    firstChestPuzzle = false;
    numberOfKey = keysPerBatch;
    UpdateNumberOfKeyText();
    SetChestsInteractable(true);
    DisplayBottom(BottomTypes::KeyCount, bottomSeconds);

    BuildPrizes();
    for (const PrizeData& prize : prizeDatas) {
        ChestButton* chest = defaultChestButton->Clone();
        // Keeps the chests in the order of `prizeDatas`, so the shuffle decides where each prize
        // sits.
        chest->GetObject()->SetAsLastSibling();
        chest->SetPrize(prize);
        chest->Pop(popSeconds, popDelay);
        chestButtons.emplace_back(chest);
    }
    ShowBestPrize();
}

// Deals one prize for each default amount plus one special prize, so eight default amounts make
// nine chests. `bestPrizeData` is what the top of the room promises; `inChest` is what is really
// dealt, and the two differ only under the first-visit rule.
void MenuChestroom::BuildPrizes() {
    const Settings& settings = *Settings::Instance();
    prizeDatas.clear();
    for (const int amount : settings.defaultChestPrizes)
        prizeDatas.push_back(MenuChestrooms::PrizeDataMoney(amount));

    // With a current piece, counter 0 takes the first-visit rule while the second puzzle is
    // incomplete; otherwise 0, 3 and 6 deal the piece itself. Counters 1 and 2, or a missing
    // piece, lead to a random unowned skin, and to the best coin prize when there is none.
    const int counter = Game::Player().ChestCounter();
    const Handle<PuzzleManager> puzzles = PuzzleManager::Existing();
    const Ref<PuzzleElement> puzzle = puzzles ? puzzles->CurrentPuzzleElement() : nullptr;
    PrizeData inChest = MenuChestrooms::PrizeDataMoney(settings.bestChestPrize);
    if (puzzle && counter == 0 && SecondPuzzleIncomplete(*puzzles)) {
        // The piece is not in a chest: the first chest opened becomes it, and a coin prize takes its place.
        bestPrizeData = MenuChestrooms::PrizeDataPuzzle(puzzle);
        firstChestPuzzle = true;
        // The empty list is tested first, so that `RandomItem` is not asked to pick from nothing.
        inChest = MenuChestrooms::PrizeDataMoney(
            settings.defaultChestPrizes.empty() ? settings.bestChestPrize : RandomItem(settings.defaultChestPrizes));
    } else if (puzzle && counter % puzzleVisitEvery == 0) {
        bestPrizeData = inChest = MenuChestrooms::PrizeDataPuzzle(puzzle);
        // Moves on as soon as the piece is dealt. Under the first-visit rule this is left to the
        // chest, which does it when it turns into the piece.
        puzzles->NextPiece();
    } else if (const std::vector<Ref<Skin>> skins = UnownedDefaultSkins(); !skins.empty()) {
        const Ref<Skin> skin = RandomItem(skins);
        bestPrizeData = inChest = MenuChestrooms::PrizeDataSkin(skin);
        SkinEvents::Shown(skin->OldId(), "Chest");
    } else {
        bestPrizeData = inChest;
    }
    prizeDatas.push_back(inChest);
    // Without the shuffle, the special prize would sit in the last chest on every visit.
    Shuffle(prizeDatas);
}

void MenuChestroom::ShowBestPrize() {
    // All three panels are switched off first, since the one from the previous visit may still be
    // on.
    bestPrizeMoneyCanvasGroup->GetObject()->SetActive(false);
    bestPrizeSkinCanvasGroup->GetObject()->SetActive(false);
    bestPrizePuzzleCanvasGroup->GetObject()->SetActive(false);
    switch (bestPrizeData.PrizeType()) {
    case PrizeTypes::Puzzle:
        bestPrizePuzzleCanvasGroup->GetObject()->SetActive(true);
        bestPrizePieceRewardUi->SetColor(bestPrizeData.GetPuzzleElement()->GetColor());
        break;
    case PrizeTypes::Skin:
        bestPrizeSkinCanvasGroup->GetObject()->SetActive(true);
        bestPrizeSkinImage->sprite = bestPrizeData.GetSkin()->GetSprite();
        break;
    case PrizeTypes::Money:
        bestPrizeMoneyCanvasGroup->GetObject()->SetActive(true);
        bestPrizeMoneyText->SetText(Format(bestPrizeData.Amount()));
        break;
    }
}

// With two keys left the text reads "2/3", the first two icons show a key and the third a spent
// one.
void MenuChestroom::UpdateNumberOfKeyText() {
    numberOfKeyText->SetText(fmt::format("{}/{}", numberOfKey, keysPerBatch));
    for (int i = 0; i < static_cast<int>(keyIcons.size()); ++i)
        if (keyIcons[i])
            keyIcons[i]->sprite = i < numberOfKey ? keySprite : spentKeySprite;
}

void MenuChestroom::SetChestsInteractable(bool interactable) {
    // Acts on the group, not on single chests. When a video turns the group back on, opened chests
    // stay inert because each has switched off its own button.
    chestsCanvasGroup->interactable = interactable;
}

bool MenuChestroom::AnyChestClosed() const {
    return std::ranges::any_of(chestButtons, [](const Handle<ChestButton>& chest) { return !chest->IsOpened(); });
}

void MenuChestroom::ChestOpened() {
    ++chestOpenedCount;
    numberOfKey = std::max(0, numberOfKey - 1);
    UpdateNumberOfKeyText();
    // With every chest open there is nothing left to spend keys on, whatever the count of chests.
    if (!AnyChestClosed()) {
        SetChestsInteractable(false);
        DisplayBottom(BottomTypes::Continue, bottomSeconds);
    } else if (numberOfKey == 0) {
        SetChestsInteractable(false);
        // With nine chests, the keys run out after the third and the sixth, which offers more
        // keys; the ninth is caught by the branch above. With twelve chests, the ninth would
        // arrive here and bring the continue area, as 9 is not below 9.
        DisplayBottom(chestOpenedCount < openedForContinue ? BottomTypes::MoreKeys : BottomTypes::Continue,
                      bottomSeconds);
    }
}

void MenuChestroom::ButtonMoreKey() {
    if (videoPending || bottom != BottomTypes::MoreKeys || !visiting || leaving)
        return;
    // Both the flag and the empty bottom are set before the request. An answer that came from
    // within the call would thus be accepted, and its choice of area would not be overwritten
    // afterwards.
    videoPending = true;
    DisplayBottom(BottomTypes::None, bottomSeconds);
    PerRun<ScreenSeams>().ShowRewardedVideo(
        placement, {this, [this, askedInVisit = visit](bool watched) { OnMoreKeysVideo(askedInVisit, watched); }});
}

void MenuChestroom::OnMoreKeysVideo(int askedInVisit, bool watched) {
    // Only the answer to the video that this visit asked for counts, and only once.
    if (askedInVisit != visit || !visiting || leaving || !std::exchange(videoPending, false))
        return;
    // An unfinished video gives no keys, but the offer comes back and can be taken again.
    if (!watched)
        return DisplayBottom(BottomTypes::MoreKeys, bottomSeconds);
    numberOfKey += keysPerBatch;
    UpdateNumberOfKeyText();
    SetChestsInteractable(true);
    DisplayBottom(BottomTypes::KeyCount, bottomSeconds);
}

void MenuChestroom::ButtonClose() {
    SetChestsInteractable(false);
    // Whatever was opened is paid before the caller moves on.
    SettleChests();
    // The room does not hide itself here. In `VisitChestroom` this callback ends the waiting step,
    // and the next step hides the room.
    onFinishCallback.InvokeOnce();
}

// Runs at the continue button, at the start of a hide and at the end of a visit. Repeats pay
// nothing more, because each chest remembers that it has paid.
void MenuChestroom::SettleChests() {
    for (const Handle<ChestButton>& chest : chestButtons)
        if (chest)
            chest->Settle();
}

void MenuChestroom::DisplayBottom(BottomTypes bottomTypes, float duration) {
    // This also stops the delayed calls of an earlier change, which would otherwise make an area
    // live after it has been replaced.
    for (const Tween& tween : bottomTweens)
        tween.Kill();
    bottom = bottomTypes;
    // Both areas go dead at once, and the chosen one comes alive only after the full duration, so
    // a tap during the change reaches neither.
    SetLive(*moreKeysCanvasGroup, false);
    SetLive(*continueCanvasGroup, false);
    fullScreenContinue->SetActive(false);
    // The old area fades out in the first half and the new one fades in during the second: with
    // 0.5 s, out until 0.25 s, in until 0.5 s. `None` matches no area, so all three fade out.
    const float half = duration / 2;
    const auto fade = [half](const Handle<CanvasGroup>& group, bool in) {
        return in ? TweenAlpha(group, 1, half).SetDelay(half) : TweenAlpha(group, 0, half);
    };
    bottomTweens[0] = fade(keyCountCanvasGroup, bottomTypes == BottomTypes::KeyCount);
    bottomTweens[1] = fade(moreKeysCanvasGroup, bottomTypes == BottomTypes::MoreKeys);
    bottomTweens[2] = fade(continueCanvasGroup, bottomTypes == BottomTypes::Continue);
    if (bottomTypes == BottomTypes::MoreKeys)
        bottomTweens[3] = Tween::DelayedCall(this, duration, [this] { SetLive(*moreKeysCanvasGroup, true); });
    if (bottomTypes == BottomTypes::Continue)
        bottomTweens[4] = Tween::DelayedCall(this, duration, [this] {
            SetLive(*continueCanvasGroup, true);
            fullScreenContinue->SetActive(true);
        });
}

// The stage is switched off only once the show has ended, because it can still be seen while the
// room fades in.
void MenuChestroom::OnShowEnd() {
    Ui::OnShowEnd();
    if (const Handle<VorlaCamera> root = VorlaCamera::Existing())
        root->SetStageDrawn(false);
}

void MenuChestroom::OnHideStart() {
    Ui::OnHideStart();
    // The stage comes back behind the room as it fades out, and nine booths drawn over it as well would be too
    // much: the chests fade with the pictures they have.
    if (const Handle<VorlaCamera> root = VorlaCamera::Existing())
        root->SetStageDrawn(true);
    for (const Handle<ChestButton>& chest : chestButtons)
        if (chest)
            chest->HoldPicture(true);
    // A hide outside a visit leaves this false, so `OnHideEnd` has nothing to end.
    leaving = visiting;
    SettleChests();
}

void MenuChestroom::OnHideEnd() {
    Ui::OnHideEnd();
    // If the room was shown again from the hide's callback, `OnShowStart` has already ended the
    // old visit and cleared `leaving`, so this late hook does not end the new one.
    if (leaving)
        EndVisit();
}

void MenuChestroom::EndVisit() {
    if (const Handle<PuzzleManager> puzzles = PuzzleManager::Existing())
        puzzles->NextPiece();
    // Chests are paid before they are given back, and the list is cleared last because both steps
    // walk through it.
    SettleChests();
    for (const Handle<ChestButton>& chest : chestButtons)
        if (chest)
            chest->Unclone();
    chestButtons.clear();
    // With `visiting` false, a video answer that arrives between two visits is dropped, and the
    // next show starts a new visit.
    visiting = false;
    leaving = false;
    videoPending = false;
}

} // namespace topsix::Uis
