/*
 * Runs a feedback box as a small state machine around a queue. `ShowAnswerBox` either displays the
 * data at once or queues it; `Display` sets up the layout and starts a sequence whose last step
 * calls `Completed`, which takes the next entry after a pause or goes idle. `queueProcessing`
 * stays true from the first display until `Completed` finds the queue empty, pauses included.
 * `Stop` breaks the cycle from any state.
 */
#include "input/answers/AnswerBox.h"

#include "engine/assets/Checker.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/RectangleShape.h"

#include <algorithm>

namespace topsix::MenuInputBottoms {
namespace {

constexpr float slideDuration = 0.1f, slideMargin = 10, gapBetweenBoxes = 0.25f;
constexpr float keyDelay = 0.25f, keyFade = 0.25f, keyRise = 350, keyRiseDuration = 0.5f, keyScale = 3;

// Lets a part be left unassigned: the three markers aren't required by `Check`, so they are
// switched through here.
void Switch(const Handle<SceneObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}

} // namespace

void AnswerBox::Check(const Checker& check) const {
    check.Positive(visibleDuring);
    check.Required(background);
    check.Required(visual);
    check.Required(goodLayout);
    check.Required(goodAnwserText);
    check.Required(goodAnwserPoint);
    check.Required(failureLayout);
    check.Required(idkLayout);
}

void AnswerBox::SetColor(Color color) {
    background->color = color;
}

void AnswerBox::OnClone() {
    visual->SetActive(false);
}

void AnswerBox::OnUnclone() {
    Stop();
}

// Both tweens must go, since either would otherwise call back into the box later: the sequence
// into `Completed`, the delayed call into `Display`.
void AnswerBox::Stop() {
    displaySequence.Kill();
    nextBox.Kill();
    visual->SetActive(false);
    answerBoxDataQueue.clear();
    queueProcessing = false;
}

void AnswerBox::ShowAnswerBox(const AnswerBoxData& data) {
    if (!queueProcessing) {
        queueProcessing = true;
        Display(data);
        return;
    }
    // Only the queue is searched, not the box on screen. Of three `Wrong` in quick succession, the
    // first is displayed, the second waits and the third is dropped. `Good` and `Hint` are queued
    // even when their kind is already waiting, as each carries its own answer.
    const bool alreadyWaiting =
        !data.Found() && std::ranges::any_of(answerBoxDataQueue, [&](const AnswerBoxData& waiting) {
            return waiting.AnswerBoxType == data.AnswerBoxType;
        });
    if (!alreadyWaiting)
        answerBoxDataQueue.push_back(data);
}

void AnswerBox::ResetVisuals() {
    // `Display` only switches on what its data needs, so whatever the previous data left on has to
    // be cleared here.
    for (const auto* part : {&goodLayout, &hintMarker, &failureLayout, &wrongMarker, &alreadyGivenMarker, &idkLayout})
        Switch(*part, false);
    if (goodAnwserKeyCanvasGroup)
        goodAnwserKeyCanvasGroup->alpha = 0;
    goodAnwserText->color = goodAnwserTextDefaultColor;
    goodAnwserPoint->color = goodAnwserTextDefaultColor;
    if (goodAnwserHintImage)
        goodAnwserHintImage->color = goodAnwserTextDefaultColor;
}

void AnswerBox::Display(const AnswerBoxData& data) {
    displaySequence.Kill();
    ResetVisuals();
    using Types = AnswerBoxData::AnswerBoxTypes;
    // A `Key` set on a failure is ignored, since no text or icon goes with it.
    const bool key = data.Found() && data.Key;
    switch (data.AnswerBoxType) {
    case Types::Good:
    case Types::Hint:
        goodLayout->SetActive(true);
        Switch(hintMarker, data.AnswerBoxType == Types::Hint);
        // Typed or not, the text is shown as it stands and shrinks into its label.
        goodAnwserText->SetText(data.Answer);
        goodAnwserPoint->SetText(std::to_string(data.Points));
        if (key) {
            goodAnwserText->color = goodAnwserTextKeyColor;
            goodAnwserPoint->color = goodAnwserTextKeyColor;
            if (data.AnswerBoxType == Types::Hint && goodAnwserHintImage)
                goodAnwserHintImage->color = goodAnwserTextKeyColor;
        }
        break;
    case Types::Wrong:
    case Types::AlreadyGiven:
        failureLayout->SetActive(true);
        Switch(wrongMarker, data.AnswerBoxType == Types::Wrong);
        Switch(alreadyGivenMarker, data.AnswerBoxType == Types::AlreadyGiven);
        break;
    case Types::Idk: idkLayout->SetActive(true); break;
    }
    visual->SetActive(true);

    const Handle<RectTransform> rect = visual->GetRect();
    // The resting place is 0 and the hidden one lies a full height plus the margin below it: a box
    // 120 high starts at -130.
    const Vec2 hidden{0, -slideMargin - rect->Size().y};
    // With the default `visibleDuring` of 2.5 the box arrives at 0.1 s, starts down at 2.6 s and
    // calls `Completed` at 2.7 s.
    displaySequence = Sequence(this);
    displaySequence.Append(TweenAnchoredPosition(rect, Vec2(0), slideDuration).From(hidden).SetEase(Ease::OutSine))
        .AppendInterval(visibleDuring)
        .Append(TweenAnchoredPosition(rect, hidden, slideDuration).SetEase(Ease::InSine))
        .AppendCallback([this] { Completed(); });
    if (key && goodAnwserKeyCanvasGroup) {
        const Handle<SceneObject> icon = goodAnwserKeyCanvasGroup->GetObject();
        // These run alongside the slide, at times counted from the start of the sequence. The icon
        // fades in from 0.25 to 0.5 s while it rises and grows until 0.75 s. The fade-out starts
        // at half of `visibleDuring`, so at 1.25 s for the default 2.5, well after the fade-in has
        // ended.
        displaySequence.Insert(keyDelay, TweenAlpha(goodAnwserKeyCanvasGroup, 1, keyFade))
            .Insert(keyDelay, TweenAnchoredPosition(icon->GetRect(), Vec2(0, keyRise), keyRiseDuration)
                                  .From(Vec2(0))
                                  .SetEase(Ease::OutSine))
            .Insert(keyDelay, TweenScale(icon, keyScale, keyRiseDuration).From(1.f).SetEase(Ease::OutSine))
            .Insert(visibleDuring * 0.5f, TweenAlpha(goodAnwserKeyCanvasGroup, 0, keyFade));
    }
}

void AnswerBox::Completed() {
    visual->SetActive(false);
    if (answerBoxDataQueue.empty()) {
        queueProcessing = false;
        return;
    }
    // Copied, because the erase destroys the queued entry and the delayed call needs the data
    // after this method has returned.
    const AnswerBoxData next = answerBoxDataQueue.front();
    answerBoxDataQueue.erase(answerBoxDataQueue.begin());
    // `queueProcessing` is still true during this pause, so data that arrives now queues up
    // instead of starting a second display.
    nextBox = Tween::DelayedCall(this, gapBetweenBoxes, [this, next] { Display(next); });
}

} // namespace topsix::MenuInputBottoms
