/*
 * Declares the answer button: the answer it stands for, the interface parts it draws with, and the
 * flags that decide how it reacts. The parts are authored, while the answer, its colours and the
 * flags are filled in by Initialize at run time.
 */
#pragma once

#include "engine/core/Color.h"
#include "framework/core/prototypes/Prototype.h"
#include "modes/daily_challenge/DailyChallenge.h"

namespace topsix {

class CanvasGroup;
class EllipseShape;
class Image;
class Label;
class RectangleShape;

/// One answer of the daily challenge's question screen. Pressing it sends the player to its door; at the results it
/// shows the answer's share, and a wrong answer greys out.
class DailyChallengeButton : public Prototype<DailyChallengeButton> {
public:
    // A copy, so later changes to the list it came from do not reach the button.
    DailyChallenge::Answer answer;
    Handle<CanvasGroup> mainCanvasGroup;
    Handle<Label> labelText, letterText, percentText;
    Handle<Image> selectedImage;
    Handle<CanvasGroup> selectedCanvasGroup, shadowCanvasGroup;
    Handle<RectangleShape> shadowRectangle, selectedRectangle, backgroundRectangle;
    Handle<EllipseShape> letterEllipse;
    // Where the colours of a wrong answer end in DisplayPercent.
    Color disabledColorLabel = Color::White(), disabledColorFront = Color::White(),
          disabledColorShadow = Color::White();
    AnswerColor answerColor;
    // A good answer keeps its colours at the results.
    bool goodAnswer = false;
    // Lets ButtonSelect and ButtonUnselect ignore a call that would change nothing.
    bool selected = false;

    const DailyChallenge::Answer& Answer() const { return answer; }

    void Initialize(const DailyChallenge::Answer& shown, bool good);
    void Pop(float duration, Callback<> callback = {});
    void Unpop(float duration, Callback<> callback = {});
    void Show();
    void Hide();
    void ButtonClick();
    void ButtonSelect(float duration);
    void ButtonUnselect(float duration);
    void DisplayPercent(float duration);

    void Check(const Checker& check) const;

private:
    // The run-time state is left out of the fields. ButtonClick is registered here, so a rename
    // has to be made in this list too.
    REFLECT(DailyChallengeButton, Prototype,
            FIELDS(mainCanvasGroup, labelText, letterText, percentText, selectedImage, selectedCanvasGroup,
                   shadowCanvasGroup, shadowRectangle, selectedRectangle, backgroundRectangle, letterEllipse,
                   disabledColorLabel, disabledColorFront, disabledColorShadow),
            METHODS(ButtonClick))
};

} // namespace topsix
