/*
 * Fills one slot of the answers recap with an answer and its score, and colours it by who found
 * the answer, if anyone did.
 */
#include "input/answers/RecapLine.h"

#include "engine/assets/Checker.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "match/contestants/ContestantData.h"

namespace topsix::MenuAnswersRecaps {

void AnswerBox::Check(const Checker& check) const {
    check.Required(answerText);
    check.Required(scoreText);
    check.Required(background);
}

void AnswerBox::SetAnswer(const std::string& text, bool hasKey, int score, const ContestantData* contestantData) {
    answerText->SetText(text);
    scoreText->SetText(std::to_string(score));
    // Key and colours start from the not-found look, so a slot filled a second time keeps nothing
    // of its last answer.
    if (key)
        key->SetActive(false);
    Color textColor = defaultTextColor;
    background->color = defaultColor;
    if (contestantData) {
        background->color = contestantData->contestantColor.ui;
        textColor = foundTextColor;
        // On another type's find `hasKey` is ignored and the text stays in `foundTextColor`.
        if (contestantData->type == ContestantTypes::Player && hasKey) {
            if (key)
                key->SetActive(true);
            textColor = keyTextColor;
        }
    }
    answerText->color = textColor;
    scoreText->color = textColor;
}

} // namespace topsix::MenuAnswersRecaps
