#pragma once

#include "engine/core/Color.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "framework/core/prototypes/Prototype.h"
#include "input/answers/AnswerBoxData.h"

#include <vector>

namespace topsix {

namespace MenuInputBottoms {

/// One side's feedback box: it slides up, stays `visibleDuring` seconds and slides down again, then shows the next
/// one waiting. A failure of a kind that is already waiting is dropped, so that a burst of them shows once.
class AnswerBox : public Prototype<AnswerBox> {
public:
    float visibleDuring = 2.5f;
    Handle<RectangleShape> background;
    /// The part that slides.
    Handle<SceneObject> visual;
    Handle<SceneObject> goodLayout, hintMarker;
    Handle<Graphic> goodAnwserHintImage;
    Handle<Label> goodAnwserText, goodAnwserPoint;
    Color goodAnwserTextDefaultColor = Color::White(), goodAnwserTextKeyColor = Color::White();
    Handle<CanvasGroup> goodAnwserKeyCanvasGroup;
    Handle<SceneObject> failureLayout, wrongMarker, alreadyGivenMarker, idkLayout;

    void SetColor(Color color);
    void ShowAnswerBox(const AnswerBoxData& data);
    /// A box is on screen or about to be.
    bool QueueProcessing() const { return queueProcessing; }
    std::size_t Waiting() const { return answerBoxDataQueue.size(); }

    void Check(const Checker& check) const;

protected:
    void OnClone() override;
    void OnUnclone() override;

private:
    void Display(const AnswerBoxData& data);
    void ResetVisuals();
    void Completed();
    void Stop();

    Sequence displaySequence;
    Tween nextBox;
    std::vector<AnswerBoxData> answerBoxDataQueue;
    bool queueProcessing = false;

    REFLECT(AnswerBox, Prototype,
            FIELDS(visibleDuring, background, visual, goodLayout, hintMarker, goodAnwserHintImage, goodAnwserText,
                   goodAnwserPoint, goodAnwserTextDefaultColor, goodAnwserTextKeyColor, goodAnwserKeyCanvasGroup,
                   failureLayout, wrongMarker, alreadyGivenMarker, idkLayout))
};

} // namespace MenuInputBottoms
} // namespace topsix
