/*
 * Passes the question bank, the record of questions and the loader to `AddTypes` in a single call.
 */
#include "match/MatchTypes.h"

#include "engine/assets/Describe.h"
#include "match/questions/ElementQuestionData.h"
#include "match/questions/QuestionData.h"
#include "match/questions/QuestionSave.h"
#include "match/questions/QuestionsLoader.h"

namespace topsix {

void AddQuestionsTypes() {
    AddTypes<QuestionData, QuestionSave, QuestionsLoader>();
}

} // namespace topsix
