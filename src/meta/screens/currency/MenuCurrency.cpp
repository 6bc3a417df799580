/*
 * Draws the player's coins and keys and animates changes that were already made elsewhere. Money
 * and key are two parts that a display mode switches on or off at once, and that folding and
 * unfolding animate. The coin label has its own shown number, which may trail the saved balance
 * until a count-up reaches it. A flight of coins and the count-up are independent, so the caller
 * times one against the other.
 */
#include "meta/screens/currency/MenuCurrency.h"

#include "engine/assets/Checker.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/Layout.h"
#include "framework/core/tasks/TaskSequence.h"
#include "framework/localization/Localization.h"
#include "framework/localization/elements/ElementNumericFormat.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "framework/ui/screens/VorlaUi.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"

#include <cmath>

namespace topsix {

namespace {

/// Where a slide starts, to the right of the band's place.
constexpr Vec2 slideStart{800, 0};

// Without a format in the settings the digits are written plainly.
std::string FormatCoins(int value) {
    const Ref<ElementNumericFormat>& format = Settings::Instance()->elementNumericFormat;
    return format ? format->Format(value) : std::to_string(value);
}

/// Counts UTF-8 characters, as a reader would.
int CharacterCount(std::string_view text) {
    int count = 0;
    // Continuation bytes look like 10xxxxxx and are skipped. "1250" grouped with a three-byte
    // narrow space has 7 bytes but counts as 5.
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Sets the same three properties that Fold and Unfold work on, so a mode also restores a part that
// an earlier fold left inactive, clear and scaled down.
void SetPart(const Handle<CanvasGroup>& part, bool shown) {
    part->GetObject()->SetActive(shown);
    part->alpha = shown ? 1.f : 0.f;
    part->GetObject()->SetLocalScale(Vec3(shown ? 1.f : 0.f));
}

} // namespace

void MenuCurrency::Check(const Checker& check) const {
    check.Required(bandRectTransform);
    check.Required(moneyContentCanvasGroup);
    check.Required(moneyText);
    check.Required(moneyIconRectTransform);
    check.Required(keyContentCanvasGroup);
    check.Required(keyText);
    check.Required(keyIconRectTransform);
    check.Required(moneyLayoutElement);
    check.NotNegative(moneyLayoutElementSizeByCaracter);
}

void MenuCurrency::Show(DisplayModes displayMode, bool slide, Callback<> callback, bool closeShownUI,
                        Ref<TransitionBase> transition, bool autoBlock) {
    ApplyMode(displayMode);
    // The transition is copied here, not moved, because Place still needs its duration.
    Ui::Show(std::move(callback), closeShownUI, transition, autoBlock);
    Place(slide, transition);
}

void MenuCurrency::Hide(Callback<> callback, Ref<TransitionBase> transition, bool autoBlock) {
    Ui::Hide(std::move(callback), std::move(transition), autoBlock);
}

void MenuCurrency::ApplyMode(DisplayModes mode) {
    // Each part is hidden only by the other's mode, so Both passes the two tests.
    SetPart(moneyContentCanvasGroup, mode != DisplayModes::Key);
    SetPart(keyContentCanvasGroup, mode != DisplayModes::Money);
}

void MenuCurrency::Place(bool slide, const Ref<TransitionBase>& transition) {
    if (!slide) {
        bandRectTransform->SetAnchoredPosition({0, 0});
        return;
    }
    // The root's transition stands in when none is passed, as the band has none of its own.
    Ref<TransitionBase> chosen = transition;
    if (!chosen)
        if (const Handle<VorlaUi> root = VorlaUi::Existing())
            chosen = root->transition;
    // The slide lasts as long as the transition; with no transition at all it is 0 and the band
    // lands in place at once.
    const float seconds = chosen ? chosen->Duration() : 0;
    bandRectTransform->SetAnchoredPosition(slideStart);
    if (seconds <= 0)
        bandRectTransform->SetAnchoredPosition({0, 0});
    else
        TweenAnchoredPosition(bandRectTransform, {0, 0}, seconds);
}

void MenuCurrency::OnShowStart() {
    Ui::OnShowStart();
    // The label must hold the current balance before its characters are counted below; a duration
    // of 0 writes it immediately.
    UpdateMoney(0);
    UpdateKey(0);
    // With the header's defaults, 5 characters give (1 + 5) * 40 = 240, and a lone "0" is widened
    // to 3 characters, (1 + 3) * 40 = 160. The width is measured here only, so a later count-up
    // does not change it.
    const int characters = std::max(moneyLayoutElementMinCaracter, CharacterCount(moneyText->Text()));
    moneyLayoutElement->SetPreferredWidth((moneyLayoutElementExtraCaracter + static_cast<float>(characters)) *
                                          static_cast<float>(moneyLayoutElementSizeByCaracter));
}

void MenuCurrency::OnHideEnd() {
    Ui::OnHideEnd();
    // The callback of the hide runs before this hook, and may have shown the band again.
    if (!IsDisplayed())
        moneyLayoutElement->SetPreferredWidth(-1);
}

void MenuCurrency::OnFirstFrame() {
    Ui::OnFirstFrame();
    // The coin format can depend on the language, so a change rewrites the label. OnDestroy
    // removes the same object and method pair.
    Localization::Instance()->AddOnLocalChanged({this, &MenuCurrency::OnLocalChanged}, true);
}

void MenuCurrency::OnDestroy() {
    Ui::OnDestroy();
    if (const Handle<Localization> localization = Localization::Instance())
        localization->RemoveOnLocalChanged({this, &MenuCurrency::OnLocalChanged});
}

void MenuCurrency::WriteMoney() {
    moneyText->SetText(FormatCoins(moneyTextValue));
}

void MenuCurrency::UpdateMoney(float duration, std::optional<int> value) {
    // Two count-ups must not write the label in turn, so the old one ends wherever it stands.
    moneyTween.Kill();
    const int target = value.value_or(Game::Player().Currency());
    if (duration == 0) {
        moneyTextValue = target;
        WriteMoney();
        return;
    }
    // Starts from the number on screen, so an interrupted count goes on without a jump. From 100
    // to 600, t = 0.25 shows 225.
    const int start = moneyTextValue;
    moneyTween = Tween::Float(this, 0, 1, duration, [this, start, target](float t) {
        moneyTextValue =
            static_cast<int>(std::nearbyint(std::lerp(static_cast<float>(start), static_cast<float>(target), t)));
        WriteMoney();
    });
}

void MenuCurrency::UpdateKey(float duration) {
    keyTween.Kill();
    // The text changes at once, whatever the duration; only the icon is animated, from double size
    // back to 1.
    keyText->SetText(std::to_string(Game::Player().Key()) + "/3");
    if (duration > 0)
        keyTween = TweenScale(keyIconRectTransform->GetObject(), 1.f, duration).From(2).SetEase(Ease::OutBack);
}

void MenuCurrency::PlayCollectMoney(Vec3 from, float duration, Callback<> callback) {
    PlayCollect(*moneyCollectableMultiple, *moneyIconRectTransform, from, duration, std::move(callback));
}

void MenuCurrency::PlayCollectKey(Vec3 from, float duration, Callback<> callback) {
    PlayCollect(*keyCollectableMultiple, *keyIconRectTransform, from, duration, std::move(callback));
}

void MenuCurrency::PlayCollect(CollectableMultiple& effect, const RectTransform& icon, Vec3 from, float duration,
                               Callback<> callback) {
    // The step runs after this call may have returned, so it keeps a handle instead of the
    // reference. The icon's position is read once, here: coins do not follow an icon that moves
    // later.
    const Handle<CollectableMultiple> flight = &effect;
    const Vec3 to = icon.GetObject()->Position();
    TaskSequence(this)
        .AddTaskCondition([flight, from, to, duration](TaskCondition& step) {
            if (const Handle<VibrationManager> vibration = VibrationManager::Existing())
                vibration->HapticFailure();
            // The effect gets the step's condition, and the caller's callback waits as the next
            // task until that condition is met.
            flight->Play({from.x, from.y}, {to.x, to.y}, duration, step.Condition());
        })
        .AddTask(std::move(callback))
        .Start();
}

// Shrinks and fades a part together, then switches it off. A negative end scale makes it vanish
// before the end: from 1 to -0.25 it crosses zero at 1 / 1.25 = 80% of the eased way. The layout
// is redone on each step so that the neighbours close up gradually.
void MenuCurrency::Fold(const Handle<CanvasGroup>& part, float endScale, float duration) {
    const Handle<SceneObject> object = part->GetObject();
    TweenScale(object, endScale, duration).From(1).OnUpdate([this] { RebuildParts(); });
    TweenAlpha(part, 0, duration).From(1).OnComplete([object] { object->SetActive(false); });
}

void MenuCurrency::Unfold(const Handle<CanvasGroup>& part, float startScale, float duration) {
    const Handle<SceneObject> object = part->GetObject();
    // The part must be active before it grows, since Fold leaves it inactive.
    object->SetActive(true);
    TweenScale(object, 1.f, duration).From(startScale).OnUpdate([this] { RebuildParts(); });
    TweenAlpha(part, 1, duration).From(0);
}

void MenuCurrency::RebuildParts() {
    // The key's parent is laid out for money folds as well, which relies on both parts sitting
    // under that parent.
    if (SceneObject* parent = keyContentCanvasGroup->GetObject()->Parent())
        Layout::Now(*parent);
}

} // namespace topsix
