#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string_view>

namespace topsix {

class Label;
class MeshRenderer;
class ParticleSystem;

namespace Props {

/// A contestant's podium: where the contestant stands, the button pressed, the name plate, a display that flashes on
/// each answer, the winner's particles, a light projector, and a body that can sink out of sight.
class Buzzer : public Component {
public:
    enum class AnswerDisplayAnimTypes { Good = 0, Bad = 1 };
    REFLECT_NESTED_ENUM(AnswerDisplayAnimTypes, Good, Bad)

    const Handle<SceneObject>& CharacterTarget() const { return characterTarget; }
    const Handle<SceneObject>& ButtonTarget() const { return buttonTarget; }

    /// Drawn as it is, and shrunk to fit the plate.
    void SetName(std::string_view name);
    /// Flashes the display in the colour of the answer and back. A flash cuts short the one before.
    void AnswerDisplayAnim(AnswerDisplayAnimTypes type);
    void PlayWinnerParticles();
    /// Sinks the body by `hiddenDeltaWorldPosition` and then switches it off.
    void HideVisual(float duration = 0.5f);
    /// Switches the body on and raises it back; at once for a duration of 0.
    void ShowVisual(float duration = 0.5f);
    void ShowProjector();
    void HideProjector();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void SetDisplayColor(Color color);
    Color DisplayColor() const;

    Handle<SceneObject> visual;
    Handle<SceneObject> projectorObject;
    Handle<Label> nameText;
    Handle<MeshRenderer> answerDisplay;
    float answerDisplayAnimDuration = 1;
    float answerDisplayAnimDelay = 0.3f;
    Sequence answerDisplayAnimSequence;
    Color answerDisplayColorDefault;
    Color answerDisplayColorGood;
    Color answerDisplayColorBad;
    Handle<SceneObject> characterTarget;
    Handle<SceneObject> buttonTarget;
    /// May be left out.
    Handle<ParticleSystem> winnerParticleSystem;
    /// Where the hidden body goes, from the podium's place in the world.
    Vec3 hiddenDeltaWorldPosition{0};

    REFLECT(Buzzer, Component,
            FIELDS(visual, projectorObject, nameText, answerDisplay, answerDisplayAnimDuration, answerDisplayAnimDelay,
                   answerDisplayColorDefault, answerDisplayColorGood, answerDisplayColorBad, characterTarget,
                   buttonTarget, winnerParticleSystem, hiddenDeltaWorldPosition))
};

} // namespace Props
} // namespace topsix
