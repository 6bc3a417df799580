/*
 * Animates a podium's parts: the answer display by a colour sequence, and the body by sinking and
 * rising tweens. The display sequence is kept so that a new answer or destruction can stop it,
 * while HideVisual and ShowVisual cancel each other through the tweens on the body.
 */
#include "match/stage/Buzzer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/ObjectTweens.h"

namespace topsix::Props {

void Buzzer::SetName(std::string_view name) {
    nameText->SetText(std::string(name));
}

void Buzzer::AnswerDisplayAnim(AnswerDisplayAnimTypes type) {
    answerDisplayAnimSequence.Kill();
    // A value other than Good or Bad falls back to the default colour.
    const Color flash = type == AnswerDisplayAnimTypes::Good  ? answerDisplayColorGood
                        : type == AnswerDisplayAnimTypes::Bad ? answerDisplayColorBad
                                                              : answerDisplayColorDefault;
    const auto toColor = [this](Color end, float seconds) {
        return PropertyTween<Color>(
            this, [this] { return DisplayColor(); }, [this](Color color) { SetDisplayColor(color); }, end, seconds);
    };
    answerDisplayAnimSequence = Sequence(this);
    // With the default duration of 1 and delay of 0.3, the colour comes in from 0.3 to 0.4
    // seconds, holds until 0.9 and fades back by 1.3.
    answerDisplayAnimSequence.Insert(answerDisplayAnimDelay, toColor(flash, answerDisplayAnimDuration * 0.1f))
        .Insert(answerDisplayAnimDelay + answerDisplayAnimDuration * 0.6f,
                toColor(answerDisplayColorDefault, answerDisplayAnimDuration * 0.4f));
}

void Buzzer::PlayWinnerParticles() {
    if (winnerParticleSystem)
        winnerParticleSystem->Play();
}

void Buzzer::HideVisual(float duration) {
    Tween::KillAllOf(visual.Get());
    const Handle<SceneObject> body = visual;
    // Measured from the podium and not from the body, so hiding twice doesn't sink it deeper.
    TweenPosition(visual, GetObject()->Position() + hiddenDeltaWorldPosition, duration)
        .SetEase(Ease::InSine)
        .OnComplete([body] { body->SetActive(false); });
}

void Buzzer::ShowVisual(float duration) {
    // A sinking still under way would otherwise go on pulling the body down and switch it off at
    // its end.
    Tween::KillAllOf(visual.Get());
    visual->SetActive(true);
    if (duration <= 0)
        visual->SetLocalPosition(Vec3(0));
    else
        TweenLocalPosition(visual, Vec3(0), duration).SetEase(Ease::OutSine);
}

void Buzzer::ShowProjector() {
    projectorObject->SetActive(true);
}

void Buzzer::HideProjector() {
    projectorObject->SetActive(false);
}

void Buzzer::OnFirstFrame() {
    SetDisplayColor(answerDisplayColorDefault);
}

void Buzzer::OnDestroy() {
    // The sequence's steps read and set the colour through this object, so they must not outlive
    // it.
    answerDisplayAnimSequence.Kill();
}

void Buzzer::SetDisplayColor(Color color) {
    answerDisplay->SetColor(color);
}

Color Buzzer::DisplayColor() const {
    return answerDisplay->GetColor();
}

} // namespace topsix::Props
