/*
 * Runs the screen of one question round, from the question card to the percentages. SetQuestion
 * puts the counter back to full, AddAnswer clones hidden buttons into a list, and PopAnswers
 * reveals that list and opens it to touches; ShowResults closes it again before the percentages
 * appear. The reveals are staggered by a Sequence, while a separate delayed call reports the end
 * to the caller. The counter is a single tween kept in counterTween, so that a new question or a
 * new count can stop the old one.
 */
#include "modes/daily_challenge/screens/MenuDailyChallengeQuestion.h"

#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/device/Device.h"
#include "modes/daily_challenge/screens/DailyChallengeButton.h"

#include <algorithm>
#include <cmath>

namespace topsix {

namespace {

/// The counter's share of time left below which it takes its end colour.
constexpr float endShare = 0.25f;
constexpr float pulseScale = 1.25f, pulseUp = 0.25f, pulseDown = 0.5f, selectSeconds = 0.5f;

// Alpha is left alone, so buttons that are blocked stay in sight.
void SetLive(CanvasGroup& group, bool live) {
    group.interactable = live;
    group.blocksPointers = live;
}

} // namespace

void MenuDailyChallengeQuestion::OnShowStart() {
    Ui::OnShowStart();
    questionCanvasGroup->alpha = 0;
    SetLive(*buttonsCanvasGroup, false);
    FadePanel(0, 0);
}

// A fade still running is killed first, or it would go on writing alpha over the new value. Zero
// seconds sets the alpha at once.
void MenuDailyChallengeQuestion::FadePanel(float alpha, float seconds) {
    if (!panelCanvasGroup)
        return;
    Tween::KillAllOf(panelCanvasGroup.Get());
    if (seconds > 0)
        TweenAlpha(panelCanvasGroup, alpha, seconds);
    else
        panelCanvasGroup->alpha = alpha;
}

void MenuDailyChallengeQuestion::SetQuestion(const std::string& label) {
    questionText->SetText(label);
    // The count is stopped before the resets below, since its next step would write the fill and
    // the colours again.
    counterTween.Kill();
    Tween::KillAllOf(counterCompleteRectTransform->GetObject());
    counterProgressionBar->fillAmount = 1;
    counterCompleteRectTransform->GetObject()->SetLocalScale(1);
    counterChronoColored->color = counterDefaultColor;
    counterCircleColored->color = counterDefaultColor;
    counterChronoColored->GetObject()->SetActive(true);
    if (counterSecondsText)
        counterSecondsText->GetObject()->SetActive(false);
}

void MenuDailyChallengeQuestion::SetRoom(int number, int count) {
    roomNumber = number;
    roomCount = count;
    // EditRoom reads both numbers, so they are stored before the label is refreshed.
    if (roomLocalize)
        roomLocalize->ForceUpdate();
}

void MenuDailyChallengeQuestion::EditRoom(EditableValue& value) const {
    // Replaces the first occurrence of the key and leaves a text without it unchanged: with room 2
    // of 5, "ROOM {0}/{1}" becomes "ROOM 2/5".
    const auto put = [&value](std::string_view key, int number) {
        if (const auto at = value.Value.find(key); at != std::string::npos)
            value.Value.replace(at, key.size(), std::to_string(number));
    };
    put("{0}", roomNumber);
    put("{1}", roomCount);
}

void MenuDailyChallengeQuestion::ShowSeconds(int seconds, Color color) {
    // Without the label the chrono is not hidden either, so the counter's middle does not go
    // blank.
    if (!counterSecondsText)
        return;
    counterChronoColored->GetObject()->SetActive(false);
    counterSecondsText->GetObject()->SetActive(true);
    counterSecondsText->SetText(std::to_string(seconds));
    counterSecondsText->color = color;
}

void MenuDailyChallengeQuestion::PopQuestion(float duration, Callback<> callback) {
    Tween::KillAllOf(questionCanvasGroup.Get());
    TweenScale(questionCanvasGroup->GetObject(), 1.f, duration).From(0).SetEase(Ease::OutBack);
    // The callback hangs on the fade, which lasts as long as the scaling.
    TweenAlpha(questionCanvasGroup, 1, duration).From(0).OnComplete(callback);
}

void MenuDailyChallengeQuestion::HideQuestion(float duration, Callback<> callback) {
    Tween::KillAllOf(questionCanvasGroup.Get());
    TweenAlpha(questionCanvasGroup, 0, duration).From(1).OnComplete(callback);
}

void MenuDailyChallengeQuestion::AddAnswer(const DailyChallenge::Answer& answer, bool goodAnswer) {
    DailyChallengeButton& clone = *button->Clone();
    // Named by door, so that each can be told from the others.
    clone.GetObject()->name = button->GetObject()->name + std::to_string(answer.buttonIndex);
    clone.GetObject()->SetAsLastSibling();
    clone.Initialize(answer, goodAnswer);
    // Hidden until PopAnswers reaches it in the list.
    clone.Hide();
    buttons.push_back(&clone);
}

void MenuDailyChallengeQuestion::ClearAnswers() {
    for (const Handle<DailyChallengeButton>& each : buttons)
        if (each)
            each->Unclone();
    // The handles go with the clones, so the next question's AddAnswer calls start from an empty
    // list.
    buttons.clear();
}

// Button i starts at i * delay, and the callback comes one delay after the last button's duration
// is over. Four buttons with a delay of 0.1 and a duration of 0.3 start at 0, 0.1, 0.2 and 0.3,
// and the callback is due at 0.7. With no buttons it still comes after the duration. Touches are
// accepted from the start, before the last button has appeared.
void MenuDailyChallengeQuestion::PopAnswers(float duration, float delay, Callback<> callback) {
    SetLive(*buttonsCanvasGroup, true);
    FadePanel(1, duration);
    const Sequence sequence(this);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        sequence.InsertCallback(static_cast<float>(i) * delay, [shown = buttons[i], duration] {
            if (shown)
                shown->Pop(duration);
        });
    Tween::DelayedCall(static_cast<float>(buttons.size()) * delay + duration, callback).SetUnscaled();
}

void MenuDailyChallengeQuestion::UnpopAnswers(float duration, float delay, Callback<> callback) {
    // The panel takes the whole stagger to fade out, so it is still there behind the last buttons
    // to leave.
    FadePanel(0, static_cast<float>(buttons.size()) * delay + duration);
    const Sequence sequence(this);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        sequence.InsertCallback(static_cast<float>(i) * delay, [shown = buttons[i], duration] {
            if (shown)
                shown->Unpop(duration);
        });
    Tween::DelayedCall(static_cast<float>(buttons.size()) * delay + duration, callback).SetUnscaled();
}

void MenuDailyChallengeQuestion::ShowResults(float duration, float delay, Callback<> callback) {
    BlockButtons();
    // A copy is sorted, so the list itself keeps the order of the AddAnswer calls. The sort is
    // stable: shares of 40, 10, 40 and 10 show buttons 1, 3, 0 and 2. A handle that has gone empty
    // counts as 0 and is skipped when its turn comes.
    std::vector<Handle<DailyChallengeButton>> order = buttons;
    std::ranges::stable_sort(
        order, {}, [](const Handle<DailyChallengeButton>& each) { return each ? each->Answer().percent : 0; });
    const Sequence sequence(this);
    for (std::size_t i = 0; i < order.size(); ++i)
        sequence.InsertCallback(static_cast<float>(i) * delay, [shown = order[i], duration] {
            if (shown)
                shown->DisplayPercent(duration);
        });
    Tween::DelayedCall(static_cast<float>(order.size()) * delay + duration, callback).SetUnscaled();
}

void MenuDailyChallengeQuestion::BlockButtons() {
    SetLive(*buttonsCanvasGroup, false);
}

void MenuDailyChallengeQuestion::PlayCounter(float from, Callback<> callback) {
    counterTween.Kill();
    // Captured by value in the mutable lambda, so it holds its state from step to step and starts
    // afresh with each count.
    bool ending = false;
    ShowSeconds(static_cast<int>(std::ceil(from)), counterDefaultColor);
    // The value is the share of time left, from 1 to 0. For a count of 10 seconds, 0.55 shows 6
    // and 0.5 shows 5, and the end colour comes below 2.5 seconds. The small subtraction keeps a
    // rounding error such as 5.00001 from showing 6.
    counterTween = Tween::Float(this, 1, 0, from, [this, ending, from](float value) mutable {
                       counterProgressionBar->fillAmount = std::clamp(value, 0.f, 1.f);
                       // The exchange lets the colour change run once, on the first step below the
                       // share.
                       if (value < endShare && !std::exchange(ending, true)) {
                           counterChronoColored->color = counterEndColor;
                           counterCircleColored->color = counterEndColor;
                           if (counterParticleSystem)
                               counterParticleSystem->startColor = counterEndColor;
                       }
                       ShowSeconds(static_cast<int>(std::ceil(std::max(value, 0.f) * from - 1e-4f)),
                                   ending ? counterEndColor : counterDefaultColor);
                   }).SetEase(Ease::Linear);
    // The caller is told first, so whatever it resets in its callback comes before the pulse and
    // the particles.
    counterTween.OnComplete([this, callback] {
        callback.Invoke();
        const Handle<SceneObject> badge = counterCompleteRectTransform->GetObject();
        Sequence(this)
            .Append(TweenScale(badge, pulseScale, pulseUp).SetEase(Ease::OutSine))
            .Append(TweenScale(badge, 1.f, pulseDown).SetEase(Ease::OutBack));
        if (counterParticleSystem)
            counterParticleSystem->Play();
    });
}

void MenuDailyChallengeQuestion::UpdateSelectedButton(DailyChallengeButton& buttonSelected) {
    for (const Handle<DailyChallengeButton>& each : buttons) {
        if (!each)
            continue;
        // Buttons are compared by address, so one that is not in the list leaves all the listed
        // ones unselected.
        if (each.Get() == &buttonSelected)
            each->ButtonSelect(selectSeconds);
        else
            each->ButtonUnselect(selectSeconds);
    }
}

float MenuDailyChallengeQuestion::PlayZoneCenterYPercent() const {
    const float height = Device::Instance()->ScreenSize().y;
    // A screen without height gives the middle instead of a division by zero. A zone at 1200 on a
    // height of 2000 gives 0.6.
    return height > 0 ? playZoneRectTransform->GetObject()->Position().y / height : 0.5f;
}

// The particles, the seconds label, the room label and the panel are left out because the methods
// above test them before use.
void MenuDailyChallengeQuestion::Check(const Checker& check) const {
    check.Required(playZoneRectTransform);
    check.Required(questionCanvasGroup);
    check.Required(questionText);
    check.Required(button);
    check.Required(buttonsCanvasGroup);
    check.Required(counterProgressionBar);
    check.Required(counterCompleteRectTransform);
    check.Required(counterChronoColored);
    check.Required(counterCircleColored);
}

} // namespace topsix
