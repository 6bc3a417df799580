#pragma once

#include "engine/core/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/ui/screens/Ui.h"
#include "input/answers/AnswerBox.h"
#include "input/answers/AnswerBoxData.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"

#include <string>

namespace topsix {

class RectTransform;

/// The bar under the match while a round is played: the answer field, the enter key, the hint bulb, the round's timer
/// ring and one feedback box a side. It decides nothing about answers: it hands the typed text to `onSubmit`, which
/// the round fills, and shows what the round tells it.
class MenuInputBottom : public Ui<MenuInputBottom> {
public:
    Handle<MenuInputBottoms::AnswerBox> answerBox;
    Handle<MenuInputBottoms::AnswerBox> answerBoxPlayer1, answerBoxPlayer2;
    Handle<ManagedKeyboardInputField> managedKeyboardInputField;
    Callback<const std::string&> onSubmit;
    Handle<CanvasGroup> hintButtonCanvasGroup;
    Handle<LayoutElement> hintButtonLayoutElement;
    Handle<ParticleSystem> hintUsedParticleSystem;
    Handle<EllipseShape> circleTimerImage;
    Color circleTimerColorDefault = Color::White(), circleTimerColorEnd = Color::White();
    float circleTimerEndPercentage = 0.75f;
    /// How far from the middle each side's box stands; the player's to the left.
    float answerBoxSideOffset = 0;

    void ActivateInputField();
    void DeactivateInputField();
    void ResetInputField();
    std::string GetInputFieldValue() const;
    void SetOnSubmit(Callback<const std::string&> callback) { onSubmit = std::move(callback); }
    void SetPlayer1Color(Color color);
    void SetPlayer2Color(Color color);
    void ShowAnswerBoxPlayer1(const AnswerBoxData& data);
    void ShowAnswerBoxPlayer2(const AnswerBoxData& data);
    /// Neither side has a box on screen or waiting.
    bool AnswerBoxesQueueCompleted() const;
    Handle<RectTransform> HintButtonRectTransform() const;

    /// Hands `value` on. A second submit with nothing typed since the first is the same tap twice, and is dropped.
    void OnSubmit(const std::string& value);
    void ButtonEnter();
    void ButtonHint();
    /// The timer for a round's progress from 0 to 1.
    void ShowProgression(float progression);

    void Check(const Checker& check) const;

protected:
    void Initialize() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnHideEnd() override;
    void OnFrame() override;

private:
    void OnValueChanged(const std::string&) { submitted = false; }
    void HintUsed();

    float defaultHintButtonLayoutElementPreferredHeight = 0, defaultHintButtonLayoutElementPreferredWidth = 0;
    bool submitted = false;

    REFLECT(MenuInputBottom, Ui,
            FIELDS(answerBox, managedKeyboardInputField, hintButtonCanvasGroup, hintButtonLayoutElement,
                   hintUsedParticleSystem, circleTimerImage, circleTimerColorDefault, circleTimerColorEnd,
                   circleTimerEndPercentage, answerBoxSideOffset),
            METHODS(ButtonEnter, ButtonHint))
};

} // namespace topsix
