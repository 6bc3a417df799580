/*
 * Drives the answer bar through one showing at a time. `OnShowStart` clones a feedback box for
 * each side, subscribes to the input field and restores the timer and the hint button;
 * `OnHideStart` drops the subscriptions and the submit callback, and `OnHideEnd` gives the boxes
 * back. In between, a submit from the field or the enter button goes through `OnSubmit` to the
 * callback, and `OnFrame` draws the round's progress. The match and the round are looked up at
 * each use and may be absent, so the bar also works without them.
 */
#include "input/answers/MenuInputBottom.h"

#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/layout/LayoutElement.h"
#include "input/answers/AnswerBox.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/Round.h"
#include "services/analytics/VorlaEvent.h"

namespace topsix {
namespace {

using Matches::Match;

constexpr float hintFade = 0.5f, hintCollapseDelay = 0.75f, hintCollapse = 0.25f;

Match* CurrentMatch() {
    const auto manager = Matches::MatchManager::Instance();
    return manager ? manager->CurrentMatch() : nullptr;
}

Matches::Round* CurrentRound() {
    Match* match = CurrentMatch();
    return match ? match->Round() : nullptr;
}

// Only x is replaced; the height at which the prototype was placed is kept.
MenuInputBottoms::AnswerBox* MakeBox(MenuInputBottoms::AnswerBox& original, float x) {
    MenuInputBottoms::AnswerBox* box = original.Clone();
    box->GetObject()->SetAsLastSibling();
    RectTransform& rect = *box->GetObject()->GetRect();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    return box;
}

} // namespace

void MenuInputBottom::Check(const Checker& check) const {
    check.Required(answerBox);
    check.Required(managedKeyboardInputField);
    check.Required(hintButtonCanvasGroup);
    check.Required(hintButtonLayoutElement);
    check.Required(circleTimerImage);
    check.Between(circleTimerEndPercentage, 0, 1);
}

void MenuInputBottom::Initialize() {
    Ui::Initialize();
    // Read once, before `HintUsed` can shrink the element to nothing, so that each showing can
    // restore the full size.
    const Vec2 size = hintButtonLayoutElement->PreferredSize();
    defaultHintButtonLayoutElementPreferredWidth = size.x;
    defaultHintButtonLayoutElementPreferredHeight = size.y;
}

void MenuInputBottom::OnShowStart() {
    Ui::OnShowStart();
    answerBoxPlayer1 = MakeBox(*answerBox, -answerBoxSideOffset);
    answerBoxPlayer2 = MakeBox(*answerBox, answerBoxSideOffset);
    managedKeyboardInputField->SetText("");
    submitted = false;
    managedKeyboardInputField->onSubmitEdit.Add({this, &MenuInputBottom::OnSubmit});
    managedKeyboardInputField->onValueChanged.Add({this, &MenuInputBottom::OnValueChanged});
    circleTimerImage->fillAmount = 1;
    circleTimerImage->color = circleTimerColorDefault;

    // A hint used shortly before the last hide can still have its fade or its delayed collapse
    // pending. Left running, they would fade or shrink the button again after it is restored
    // below.
    Tween::KillAllOf(hintButtonCanvasGroup.Get());
    Tween::KillAllOf(hintButtonLayoutElement.Get());
    hintButtonCanvasGroup->alpha = 1;
    hintButtonCanvasGroup->interactable = true;
    const Handle<SceneObject> hint = hintButtonCanvasGroup->GetObject();
    hint->SetLocalScale(Vec3(1));
    const Match* match = CurrentMatch();
    // Without a match there is no hint to offer, so the button is hidden.
    hint->SetActive(match && match->HasHint());
    hintButtonLayoutElement->SetPreferredSize(
        {defaultHintButtonLayoutElementPreferredWidth, defaultHintButtonLayoutElementPreferredHeight});
}

void MenuInputBottom::OnHideStart() {
    Ui::OnHideStart();
    // The callback lasts for one showing; until a new one is set, `OnSubmit` does nothing.
    onSubmit = {};
    // Undoes the two subscriptions of `OnShowStart` and has to name the same methods to match
    // them.
    managedKeyboardInputField->onSubmitEdit.Remove({this, &MenuInputBottom::OnSubmit});
    managedKeyboardInputField->onValueChanged.Remove({this, &MenuInputBottom::OnValueChanged});
    managedKeyboardInputField->DeactivateInputField();
}

void MenuInputBottom::OnHideEnd() {
    Ui::OnHideEnd();
    // Clearing the handles turns the colour and show methods into no-ops until the next showing,
    // and `AnswerBoxesQueueCompleted` then returns true. Entries still waiting in a box are
    // dropped by its `OnUnclone`.
    for (auto* box : {&answerBoxPlayer1, &answerBoxPlayer2}) {
        if (*box)
            (*box)->Unclone();
        *box = {};
    }
}

void MenuInputBottom::OnFrame() {
    if (!IsDisplayed())
        return;
    // With no round the timer is left as it was last drawn.
    if (const Matches::Round* round = CurrentRound())
        ShowProgression(round->ProgressionPercentage());
}

void MenuInputBottom::ShowProgression(float progression) {
    // The ring empties as time passes: at a progression of 0.25 it is three quarters full. The
    // colour changes only past the threshold, so with an end percentage of 0.8, exactly 0.8 still
    // has the default colour.
    circleTimerImage->fillAmount = 1 - progression;
    circleTimerImage->color = progression <= circleTimerEndPercentage ? circleTimerColorDefault : circleTimerColorEnd;
}

void MenuInputBottom::ActivateInputField() {
    managedKeyboardInputField->ActivateInputField(true);
}

void MenuInputBottom::DeactivateInputField() {
    managedKeyboardInputField->DeactivateInputField();
}

void MenuInputBottom::ResetInputField() {
    managedKeyboardInputField->SetText("");
}

std::string MenuInputBottom::GetInputFieldValue() const {
    return managedKeyboardInputField->text();
}

void MenuInputBottom::SetPlayer1Color(Color color) {
    if (answerBoxPlayer1)
        answerBoxPlayer1->SetColor(color);
}

void MenuInputBottom::SetPlayer2Color(Color color) {
    if (answerBoxPlayer2)
        answerBoxPlayer2->SetColor(color);
}

void MenuInputBottom::ShowAnswerBoxPlayer1(const AnswerBoxData& data) {
    if (answerBoxPlayer1)
        answerBoxPlayer1->ShowAnswerBox(data);
}

void MenuInputBottom::ShowAnswerBoxPlayer2(const AnswerBoxData& data) {
    if (answerBoxPlayer2)
        answerBoxPlayer2->ShowAnswerBox(data);
}

bool MenuInputBottom::AnswerBoxesQueueCompleted() const {
    // A side without a box counts as completed. A box in the pause between two entries doesn't,
    // since it is still processing its queue.
    return !(answerBoxPlayer1 && answerBoxPlayer1->QueueProcessing()) &&
           !(answerBoxPlayer2 && answerBoxPlayer2->QueueProcessing());
}

Handle<RectTransform> MenuInputBottom::HintButtonRectTransform() const {
    return hintButtonCanvasGroup->GetObject()->GetRect();
}

void MenuInputBottom::OnSubmit(const std::string& value) {
    if (submitted || !onSubmit)
        return;
    // Copied, since the round empties the field; and marked after the call, since that emptying notifies a change.
    const std::string answer = value;
    onSubmit.Invoke(answer);
    submitted = true;
}

void MenuInputBottom::ButtonEnter() {
    // Shares the path of the field's own submit, so the `submitted` guard covers both.
    OnSubmit(managedKeyboardInputField->text());
}

void MenuInputBottom::ButtonHint() {
    Matches::Round* round = CurrentRound();
    // `HintUsed` clears `interactable`, so after a used hint further presses do nothing until the
    // next showing.
    if (!round || !hintButtonCanvasGroup->interactable)
        return;
    // The outcome comes through a callback; when the hint wasn't used, the button stays as it is
    // and can be pressed again.
    round->PlayerUseHint({this, [this](bool used) {
                              if (used)
                                  HintUsed();
                          }});
}

void MenuInputBottom::HintUsed() {
    if (Match* match = CurrentMatch()) {
        // `FreeHint` is read before `HintConsume`, so the event describes the match as it was
        // before the hint was taken off.
        VorlaEvent("HintUsed").AddParameter("Type", match->FreeHint() ? "Free" : "Rewarded").Send();
        match->HintConsume();
    }
    if (hintUsedParticleSystem)
        hintUsedParticleSystem->Play();
    hintButtonCanvasGroup->interactable = false;
    TweenAlpha(hintButtonCanvasGroup, 0, hintFade);
    // The fade ends at 0.5 s and the collapse runs from 0.75 to 1 s, so the space closes only once
    // the button is invisible. The call belongs to the layout element, which is how `KillAllOf` in
    // `OnShowStart` reaches it.
    Tween::DelayedCall(hintButtonLayoutElement.Get(), hintCollapseDelay,
                       [element = hintButtonLayoutElement] { TweenPreferredSize(element, Vec2(0), hintCollapse); });
}

} // namespace topsix
