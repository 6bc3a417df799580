#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// Beside the answers recap, with `Settings.debug`: leafs through the bank, putting each question on the question
/// screen and its answers on the recap's lines, and counts where it stands on the question debug screen's label.
class DebugQuestions : public Ui<DebugQuestions> {
public:
    int questionNumDebug = 0;
    /// The label's text as it was when this showed.
    std::string initialDebugText;

    /// Goes round from the last to the first.
    void QuestionsDebugNext();
    /// Stops at the first.
    void QuestionsDebugPrevious();
    void SetDebugText();
    void SetQuestionAnswers();

protected:
    void OnShowStart() override;

    REFLECT(DebugQuestions, Ui, METHODS(QuestionsDebugNext, QuestionsDebugPrevious))
};

} // namespace topsix
