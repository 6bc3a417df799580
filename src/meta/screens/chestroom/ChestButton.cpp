/*
 * Runs one chest from its cloning to its payment. `OnClone` resets the visuals and flags,
 * `SetPrize` stores the prize and fills its pictures, and `ButtonOpen` takes the tap, reports to
 * the room and starts the timed reveal. Payment has two ways in, `Grant` from the reveal and
 * `Settle` from the room or from `OnUnclone`; both go through `granted`, so whichever comes first
 * pays and the other does nothing.
 */
#include "meta/screens/chestroom/ChestButton.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/widgets/Button.h"
#include "framework/core/extensions/Colors.h"
#include "framework/localization/elements/ElementNumericFormat.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "framework/ui/widgets/PieceRewardUi.h"
#include "match/game/Settings.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/skins/Skin.h"
#include "meta/screens/chestroom/MenuChestroom.h"
#include "meta/screens/chestroom/PrizeGrant.h"

namespace topsix::Uis::MenuChestrooms {

namespace {

// The reveal's time line, from the tap.
constexpr float burstAt = 0.25f, riseSeconds = 0.75f, showSeconds = 0.5f, grantAt = 1.5f, fadeSeconds = 0.5f;
// With these numbers the prize starts at 0.25 s, is fully visible at 0.75 s, stops rising at 1 s
// and stays until 1.5 s; it has faded out at 2 s, while the result tag is already in at 1.8 s.
constexpr float glowSeconds = 0.4f, resultSeconds = 0.3f, prizeScale = 2.5f;

// Falls back to plain digits when the settings hold no number format.
std::string Format(int value) {
    const Ref<ElementNumericFormat>& format = Settings::Instance()->elementNumericFormat;
    return format ? format->Format(value) : std::to_string(value);
}

} // namespace

// `glowCanvasGroup` and `starParticles` are optional and so not listed here: their uses test them
// for null first.
void ChestButton::Check(const Checker& check) const {
    check.Required(animator);
    check.Required(lens);
    check.Required(visual);
    check.Required(prizeCanvasGroup);
    check.Required(prizeMoneyCanvasGroup);
    check.Required(prizeMoneyText);
    check.Required(prizeSkinCanvasGroup);
    check.Required(prizeSkinImage);
    check.Required(prizePuzzleCanvasGroup);
    check.Required(prizePieceRewardUi);
    check.Required(resultCanvasGroup);
    check.Required(resultIcon);
    check.Required(resultText);
}

void ChestButton::SetTappable(bool tappable) {
    if (Button* button = GetObject()->GetComponent<Button>())
        button->interactable = tappable;
}

// Undoes what an earlier opening left on this instance, such as the moved and scaled prize, the
// visible tag, the disabled lens and the inert button.
void ChestButton::OnClone() {
    room = GetObject()->GetComponentInParents<MenuChestroom>();
    isOpened = false;
    granted = false;
    HoldPicture(false);
    SetTappable(true);
    RectTransform& prizeRect = *prizeCanvasGroup->GetRect();
    // The rest position is read once, before a reveal has moved the prize. Reading it again after
    // a reveal would take the risen position as the new rest, and with a rise of 120 the prize
    // would start 120 higher on each reuse.
    if (!prizeRest)
        prizeRest = prizeRect.AnchoredPosition();
    prizeRect.SetAnchoredPosition(*prizeRest);
    prizeCanvasGroup->GetObject()->SetLocalScale(Vec3(1));
    prizeCanvasGroup->alpha = 0;
    prizeMoneyCanvasGroup->GetObject()->SetActive(false);
    prizeSkinCanvasGroup->GetObject()->SetActive(false);
    prizePuzzleCanvasGroup->GetObject()->SetActive(false);
    resultCanvasGroup->alpha = 0;
    if (glowCanvasGroup)
        glowCanvasGroup->alpha = 0;
    visual->SetLocalScale(Vec3(1));
}

void ChestButton::OnUnclone() {
    // The room settles first; this is for a chest that goes without it.
    Settle();
    // A killed reveal no longer reaches its `Grant` call, so without the `Settle` above, a chest
    // opened less than 1.5 s ago would go unpaid.
    pop.Kill();
    reveal.Kill();
}

void ChestButton::SetPrize(const PrizeData& prize) {
    prizeData = prize;
    Present(prize);
}

// Changes only what is seen, never `prizeData`. It can run on a closed chest because
// `prizeCanvasGroup` stays at alpha 0 until the reveal, and it runs a second time when
// `ButtonOpen` swaps the prize.
void ChestButton::Present(const PrizeData& prize) {
    prizeMoneyCanvasGroup->GetObject()->SetActive(prize.PrizeType() == PrizeTypes::Money);
    prizeSkinCanvasGroup->GetObject()->SetActive(prize.PrizeType() == PrizeTypes::Skin);
    prizePuzzleCanvasGroup->GetObject()->SetActive(prize.PrizeType() == PrizeTypes::Puzzle);
    Color burst = starParticlesMoneyColor;
    // A skin is told by its icon alone; coins and pieces also show a count.
    resultText->GetObject()->SetActive(prize.PrizeType() != PrizeTypes::Skin);
    // Reset before the switch, because a puzzle prize tints this icon and the tint would otherwise
    // carry over to a later coin or skin prize.
    resultIcon->color = Color::White();
    switch (prize.PrizeType()) {
    case PrizeTypes::Money:
        prizeMoneyText->SetText(Format(prize.Amount()));
        resultIcon->sprite = resultMoneySprite;
        resultText->SetText("+" + Format(prize.Amount()));
        break;
    case PrizeTypes::Skin:
        prizeSkinImage->sprite = prize.GetSkin()->GetSprite();
        resultIcon->sprite = prize.GetSkin()->GetSprite();
        burst = starParticlesSkinColor;
        break;
    case PrizeTypes::Puzzle:
        burst = prize.GetPuzzleElement()->GetColor();
        prizePieceRewardUi->SetColor(burst);
        resultIcon->sprite = resultPuzzleSprite;
        resultIcon->color = burst;
        resultText->SetText("+1");
        break;
    }
    if (starParticles)
        SetColor(*starParticles, burst);
}

void ChestButton::Pop(float duration, float delay) {
    // An earlier pop is stopped first, so that two tweens do not drive the same scale.
    pop.Kill();
    const PropertyTween<float> grow = TweenScale(visual, 1.f, duration);
    grow.From(0);
    grow.SetDelay(delay).SetEase(Settings::Instance()->easeOutBackPlus);
    pop = grow;
}

void ChestButton::ButtonOpen() {
    // A tap after the last key, in the same frame as the one that spent it, opens nothing.
    if (isOpened || !room || room->NumberOfKey() <= 0)
        return;
    if (room->FirstChestPuzzle()) {
        const Handle<PuzzleManager> puzzles = PuzzleManager::Existing();
        // Its coins are not granted: the chest holds the piece instead.
        if (puzzles && puzzles->CurrentPuzzleElement()) {
            // The piece is taken before `NextPiece`, so that the prize does not depend on what
            // that call makes current.
            prizeData = PrizeDataPuzzle(puzzles->CurrentPuzzleElement());
            puzzles->NextPiece();
            Present(prizeData);
        }
        // Cleared even when no piece was found: the chest then keeps its coins, and later chests
        // of the visit are not converted either.
        room->SetFirstChestPuzzle(false);
    }
    // The kind is set before the trigger, so that it is in place when the animator reacts. The
    // number is the enum's position (Money 0, Skin 1, Puzzle 2), so reordering `PrizeTypes`
    // changes what the animator receives.
    animator->SetInteger("Prize", static_cast<int>(prizeData.PrizeType()));
    animator->SetTrigger("Open");
    ReportOpened(prizeData);
    // Must be set before `ChestOpened`, where the room asks its chests whether any is still
    // closed. Set later, the last chest would count itself as closed and the room would not see
    // that all are open.
    isOpened = true;
    // An open chest answers no more taps, and a finger sees that it is inert.
    SetTappable(false);
    room->ChestOpened();
    Reveal();
}

// Lays all steps on one sequence, with times counted from the tap. The callbacks use this chest,
// and `OnUnclone` kills the sequence before the chest goes.
void ChestButton::Reveal() {
    const Handle<SceneObject> prize = prizeCanvasGroup->GetObject();
    const Curve& ease = Settings::Instance()->easeOutBackPlus;
    reveal.Kill();
    reveal = Sequence(this);
    if (glowCanvasGroup)
        reveal.Insert(0, TweenAlpha(glowCanvasGroup, 1, glowSeconds));
    reveal.InsertCallback(burstAt, [this] {
        if (starParticles)
            starParticles->Play();
        if (const Handle<VibrationManager> vibration = VibrationManager::Instance()) {
            if (prizeData.PrizeType() == PrizeTypes::Money)
                vibration->HapticMediumImpact();
            else
                vibration->HapticSuccess();
        }
    });
    reveal.Insert(burstAt, TweenScale(prize, prizeScale, riseSeconds).SetEase(ease));
    reveal.Insert(burstAt, TweenAlpha(prizeCanvasGroup, 1, showSeconds));
    // The target is computed from the stored rest position, not from the current one, so `OnClone`
    // must have filled `prizeRest` before a reveal starts.
    reveal.Insert(
        burstAt,
        TweenAnchoredPosition(prize->GetRect(), *prizeRest + Vec2(0, prizeRise), riseSeconds).SetEase(Ease::OutCubic));
    // The payment falls at the moment the prize starts to fade and the tag starts to appear.
    reveal.InsertCallback(grantAt, [this] { Grant(); });
    reveal.Insert(grantAt, TweenAlpha(prizeCanvasGroup, 0, fadeSeconds));
    reveal.Insert(grantAt, TweenAlpha(resultCanvasGroup, 1, resultSeconds));
}

void ChestButton::Grant() {
    // `std::exchange` returns the old flag while setting it: if `Settle` paid at 1 s, this call at
    // 1.5 s finds true and leaves.
    if (std::exchange(granted, true))
        return;
    // The room is passed as the owner when there is one, the chest otherwise. The cast gives both
    // branches of the conditional a common pointer type.
    GrantShown(prizeData, GetObject()->Position(), room ? static_cast<const Tracked*>(room.Get()) : this);
}

void ChestButton::HoldPicture(bool held) {
    if (lens)
        lens->SetEnabled(!held);
}

void ChestButton::Settle() {
    // The test for an opened chest has to come first. It short-circuits, so a closed chest is not
    // marked as granted; otherwise a later opening would pay nothing.
    if (!isOpened || std::exchange(granted, true))
        return;
    GrantQuietly(prizeData);
    // Shows the tag at once, as the reveal may not have reached its fade-in yet.
    resultCanvasGroup->alpha = 1;
}

} // namespace topsix::Uis::MenuChestrooms
