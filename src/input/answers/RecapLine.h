#pragma once

#include "engine/core/Color.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "framework/core/prototypes/Prototype.h"

#include <string>

namespace topsix {

class ContestantData;

namespace MenuAnswersRecaps {

/// One slot of the answers recap: white with dark text while nobody found it, else in the finder's colour; the key
/// shows only on the player's own find.
class AnswerBox : public Prototype<AnswerBox> {
public:
    Handle<Label> answerText;
    Handle<SceneObject> key;
    Handle<Label> scoreText;
    Color defaultColor = Color::White(), defaultTextColor = Color::Black(), foundTextColor = Color::White();
    Color keyTextColor{1, 235 / 255.f, 4 / 255.f, 1};
    Handle<RectangleShape> background;
    /// The slot's place on the board, when the line shows one.
    Handle<Label> rankText;

    void SetRank(int rank) {
        if (rankText)
            rankText->SetText(std::to_string(rank));
    }
    void SetAnswer(const std::string& text, bool hasKey, int score, const ContestantData* contestantData);

    void Check(const Checker& check) const;

    REFLECT(AnswerBox, Prototype,
            FIELDS(answerText, key, scoreText, defaultColor, defaultTextColor, foundTextColor, keyTextColor, background,
                   rankText))
};

} // namespace MenuAnswersRecaps
} // namespace topsix
