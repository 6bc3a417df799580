/*
 * Turns one answer into a button and moves it between its looks by tweening alphas, scales and
 * colours. Initialize has to come first: it stores the answer, colours and flags that the later
 * methods work from and puts the parts back to the unselected look. A press goes out through
 * ButtonClick to the question screen and the level, while ButtonSelect and ButtonUnselect swap two
 * looks under the selected flag. DisplayPercent then trades the letter for the answer's share. An
 * answer with a door has it moved along in the pop, select, unselect and percentage steps.
 */
#include "modes/daily_challenge/screens/DailyChallengeButton.h"

#include "engine/assets/Checker.h"
#include "engine/text/Label.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "framework/localization/elements/ElementKinds.h"
#include "match/game/Settings.h"
#include "modes/daily_challenge/Door.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeQuestion.h"

namespace topsix {

namespace {

// The From values are starting scales that settle to 1. groupsShare is a part of the duration:
// with 0.5 seconds, the shadow and selected groups swap within 0.1.
constexpr float markFrom = 3, letterFrom = 0.5f, groupsShare = 0.2f, percentFrom = 3;

// Alpha and input are set apart from each other, so a fade that should also open or close the
// button needs this call beside it.
void SetLive(CanvasGroup& group, bool live) {
    group.interactable = live;
    group.blocksPointers = live;
}

// Counts as left to right when the setting is missing.
bool RightToLeft() {
    const Ref<ElementBool>& arabic = Settings::Instance()->arabicYes;
    return arabic && arabic->GetCurrent();
}

} // namespace

// Stops the tweens owned by the button first, because the grey-out of DisplayPercent is one of
// them and would go on writing over the fresh colours. The main group is not touched: showing the
// button is left to Pop or Show.
void DailyChallengeButton::Initialize(const DailyChallenge::Answer& shown, bool good) {
    Tween::KillAllOf(this);
    answer = shown;
    goodAnswer = good;
    selected = false;
    const Handle<DailyChallenge> level = DailyChallenge::Instance();
    const int index = answer.buttonIndex;
    // With four colours, indices 0 to 3 pick one; -1 or 4 leaves answerColor as it was.
    if (level && index >= 0 && index < static_cast<int>(level->answerColors.size()))
        answerColor = level->answerColors[index];

    labelText->SetText(answer.value);
    labelText->color = answerColor.buttonLabel;
    letterText->SetText(level ? level->LetterAtIndex(index) : std::string());
    letterText->color = answerColor.buttonFront;
    // Assigning the whole colour has replaced the alpha that a select or percentage fade lowered.
    // The fade itself must be stopped too, or it would lower it again.
    Tween::KillAllOf(letterText.Get());
    letterText->GetObject()->SetLocalScale(1);

    const std::string digits = std::to_string(answer.percent);
    // A share of 42 reads "%42" in Arabic and "42%" otherwise.
    percentText->SetText(RightToLeft() ? "%" + digits : digits + "%");
    Tween::KillAllOf(percentText.Get());
    // Takes its colour now but stays invisible, so that DisplayPercent has just the alpha and
    // scale to animate.
    percentText->color = answerColor.buttonFront.WithAlpha(0);
    percentText->GetObject()->SetLocalScale(1);

    Tween::KillAllOf(selectedImage.Get());
    selectedImage->color = answerColor.buttonFront.WithAlpha(0);
    shadowRectangle->color = answerColor.buttonShadow;
    backgroundRectangle->color = answerColor.buttonFront;
    letterEllipse->color = answerColor.buttonLabel;
    selectedRectangle->color = answerColor.buttonLabel;
    Tween::KillAllOf(shadowCanvasGroup.Get());
    Tween::KillAllOf(selectedCanvasGroup.Get());
    // These two groups are opposites: one is at 1 while the other is at 0, and selecting swaps
    // them.
    shadowCanvasGroup->alpha = 1;
    selectedCanvasGroup->alpha = 0;
}

// Input opens at once, so a press counts while the button is still growing. The callback hangs on
// the fade, which lasts as long as the scaling.
void DailyChallengeButton::Pop(float duration, Callback<> callback) {
    if (answer.door)
        answer.door->Pop(duration);
    SetLive(*mainCanvasGroup, true);
    // Old tweens are stopped before new ones start, or a Pop that interrupts an Unpop would have
    // two tweens pulling on the same alpha and scale.
    Tween::KillAllOf(mainCanvasGroup.Get());
    Tween::KillAllOf(GetObject());
    TweenScale(GetObject(), 1.f, duration).From(0).SetEase(Ease::OutBack);
    TweenAlpha(mainCanvasGroup, 1, duration).From(0).OnComplete(callback);
}

// Input closes before the shrinking starts, so a leaving button takes no press. The door is not
// told.
void DailyChallengeButton::Unpop(float duration, Callback<> callback) {
    SetLive(*mainCanvasGroup, false);
    Tween::KillAllOf(mainCanvasGroup.Get());
    Tween::KillAllOf(GetObject());
    TweenScale(GetObject(), 0.f, duration).From(1).SetEase(Ease::InBack);
    TweenAlpha(mainCanvasGroup, 0, duration).From(1).OnComplete(callback);
}

// The running fade is stopped first, as it would otherwise overwrite the alpha set here.
void DailyChallengeButton::Show() {
    Tween::KillAllOf(mainCanvasGroup.Get());
    mainCanvasGroup->alpha = 1;
    SetLive(*mainCanvasGroup, true);
}

void DailyChallengeButton::Hide() {
    Tween::KillAllOf(mainCanvasGroup.Get());
    mainCanvasGroup->alpha = 0;
    SetLive(*mainCanvasGroup, false);
}

// Leaves the button's own look alone: the screen hears of the press first, then the level gets the
// stored answer to move the player.
void DailyChallengeButton::ButtonClick() {
    if (const Handle<MenuDailyChallengeQuestion> screen = MenuDailyChallengeQuestion::Instance())
        screen->UpdateSelectedButton(*this);
    if (const Handle<DailyChallenge> level = DailyChallenge::Instance())
        level->MovePlayer(answer);
}

// The flag makes a repeated call do nothing, so the mark does not start over from its large size.
// For a duration of 0.5, letter and mark cross-fade in 0.25 while the mark shrinks from 3 to 1
// over the full 0.5.
void DailyChallengeButton::ButtonSelect(float duration) {
    if (selected)
        return;
    if (answer.door)
        answer.door->Select(duration);
    // A selected button takes no further press until ButtonUnselect opens it again.
    SetLive(*mainCanvasGroup, false);
    selected = true;
    const float half = duration / 2;
    TweenAlpha(letterText, 0, half);
    TweenAlpha(selectedImage, 1, half);
    TweenScale(selectedImage->GetObject(), 1.f, duration).From(markFrom).SetEase(Ease::OutBack);
    TweenAlpha(shadowCanvasGroup, 0, groupsShare * duration);
    TweenAlpha(selectedCanvasGroup, 1, groupsShare * duration);
}

void DailyChallengeButton::ButtonUnselect(float duration) {
    if (!selected)
        return;
    if (answer.door)
        answer.door->Unselect(duration);
    SetLive(*mainCanvasGroup, true);
    selected = false;
    const float half = duration / 2;
    TweenAlpha(letterText, 1, half);
    // The letter grows back from half size. The mark needs no scaling on its way out, since the
    // next select starts it from markFrom.
    TweenScale(letterText->GetObject(), 1.f, half).From(letterFrom).SetEase(Ease::OutSine);
    TweenAlpha(selectedImage, 0, half);
    TweenAlpha(shadowCanvasGroup, 1, groupsShare * duration);
    TweenAlpha(selectedCanvasGroup, 0, groupsShare * duration);
}

void DailyChallengeButton::DisplayPercent(float duration) {
    if (answer.door)
        answer.door->ResolveOpening();
    const float half = duration / 2;
    // Letter and mark both fade, so the result is the same whether or not this answer was
    // selected.
    TweenAlpha(letterText, 0, half);
    TweenAlpha(selectedImage, 0, half);
    TweenAlpha(percentText, 1, duration);
    TweenScale(percentText->GetObject(), 1.f, duration).From(percentFrom).SetEase(Ease::OutBack);
    if (goodAnswer)
        return;
    // Copied so that each step blends from the same starting colours: at t = 0.5 a part stands
    // halfway to its disabled colour, however many steps came before.
    const AnswerColor from = answerColor;
    Tween::Float(this, 0, 1, duration, [this, from](float t) {
        // Ends on the disabled colours exactly, whatever the rounding of the steps before.
        const auto mix = [t](Color start, Color end) { return t >= 1 ? end : Lerp(start, end, t); };
        const Color label = mix(from.buttonLabel, disabledColorLabel);
        const Color front = mix(from.buttonFront, disabledColorFront);
        labelText->color = label;
        // The percentage keeps the alpha of its own fade.
        percentText->color = front.WithAlpha(percentText->color.a);
        shadowRectangle->color = mix(from.buttonShadow, disabledColorShadow);
        backgroundRectangle->color = front;
        letterEllipse->color = label;
    }).SetEase(Ease::Linear);
}

// Lists the parts that the methods use without a null test. The door is absent because it is
// tested at each use.
void DailyChallengeButton::Check(const Checker& check) const {
    check.Required(mainCanvasGroup);
    check.Required(labelText);
    check.Required(letterText);
    check.Required(percentText);
    check.Required(selectedImage);
    check.Required(selectedCanvasGroup);
    check.Required(shadowCanvasGroup);
    check.Required(shadowRectangle);
    check.Required(selectedRectangle);
    check.Required(backgroundRectangle);
    check.Required(letterEllipse);
}

} // namespace topsix
