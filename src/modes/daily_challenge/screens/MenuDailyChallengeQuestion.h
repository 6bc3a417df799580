#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "framework/localization/TextTools.h"
#include "framework/localization/components/LocalizeLabels.h"
#include "framework/ui/screens/Ui.h"
#include "modes/daily_challenge/DailyChallenge.h"

#include <vector>

namespace topsix {

class CanvasGroup;
class DailyChallengeButton;
class EllipseShape;
class Image;
class Label;
class ParticleSystem;
class RectTransform;

/// The screen over the daily challenge's stage while it is played: the question, a round counter, and one button per
/// door, in the door's colours with its letter.
class MenuDailyChallengeQuestion : public Ui<MenuDailyChallengeQuestion> {
public:
    /// The free area between the question and the buttons, where the crowd is framed.
    Handle<RectTransform> playZoneRectTransform;
    Handle<CanvasGroup> questionCanvasGroup;
    Handle<Label> questionText;
    Handle<DailyChallengeButton> button;
    std::vector<Handle<DailyChallengeButton>> buttons;
    Handle<CanvasGroup> buttonsCanvasGroup;
    Handle<Image> counterProgressionBar;
    Handle<RectTransform> counterCompleteRectTransform;
    Handle<ParticleSystem> counterParticleSystem;
    Handle<Image> counterChronoColored;
    Handle<EllipseShape> counterCircleColored;
    Color counterDefaultColor = Color::Black(), counterEndColor = Color::Black();
    /// The whole seconds left, in the counter's middle while it runs; the chrono stands there between counts.
    Handle<Label> counterSecondsText;
    /// "ROOM 2/5" on the question card: which question room this is, of how many.
    Handle<LocalizeLabel> roomLocalize;

    void SetQuestion(const std::string& label);
    /// The card's tag: question room `number` (from 1) of `count`.
    void SetRoom(int number, int count);
    void EditRoom(EditableValue& value) const;
    void PopQuestion(float duration, Callback<> callback = {});
    void HideQuestion(float duration, Callback<> callback = {});

    void AddAnswer(const DailyChallenge::Answer& answer, bool goodAnswer);
    void ClearAnswers();
    void PopAnswers(float duration, float delay, Callback<> callback = {});
    void UnpopAnswers(float duration, float delay, Callback<> callback = {});
    /// The percentages show, lowest first, and the doors open with them.
    void ShowResults(float duration, float delay, Callback<> callback = {});
    void BlockButtons();
    /// Runs the counter for `from` seconds.
    void PlayCounter(float from, Callback<> callback = {});
    void UpdateSelectedButton(DailyChallengeButton& buttonSelected);
    /// The height of the play zone as a fraction of the screen's.
    float PlayZoneCenterYPercent() const;

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;

private:
    /// Fades the panel behind the buttons with them, when there is one.
    void FadePanel(float alpha, float seconds);

    /// Shows the seconds left in place of the chrono while the counter runs.
    void ShowSeconds(int seconds, Color color);

    Tween counterTween;
    int roomNumber = 0, roomCount = 0;
    /// Behind the buttons; it shows only while they do, so that the treasure room is free of it.
    Handle<CanvasGroup> panelCanvasGroup;

    REFLECT(MenuDailyChallengeQuestion, Ui,
            FIELDS(playZoneRectTransform, questionCanvasGroup, questionText, button, buttonsCanvasGroup,
                   counterProgressionBar, counterCompleteRectTransform, counterParticleSystem, counterChronoColored,
                   counterCircleColored, counterDefaultColor, counterEndColor, counterSecondsText, roomLocalize,
                   panelCanvasGroup),
            METHODS(EditRoom))
};

} // namespace topsix
