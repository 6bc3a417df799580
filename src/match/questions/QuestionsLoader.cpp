/*
 * Takes the question bank that the current locale names and passes the player's record on to it.
 * `Initialize` must run first, since the other calls, unless they return early, go through the
 * bank that it sets. The remote number does not choose the bank: it is compared with the one noted
 * at the last `Initialize`, and a difference starts the loader afresh.
 */
#include "match/questions/QuestionsLoader.h"

#include "engine/assets/Assets.h"
#include "match/questions/ElementQuestionData.h"
#include "match/questions/QuestionData.h"
#include "platform/Log.h"
#include "services/remote_config/VorlaRemoteConfig.h"

#include <fmt/core.h>

namespace topsix {
namespace {

/// Recorded only: every locale has one bank.
int RemoteQuestionData() {
    return VorlaRemoteConfig::Instance()->RemoteConfigs().QuestionData().Value();
}

} // namespace

void QuestionsLoader::Initialize() {
    initializeWithQuestionDataIndex = RemoteQuestionData();
    // The default stays in the list once loaded, so a later `Initialize` finds it there and skips
    // the load.
    if (elementQuestionDatas.empty())
        elementQuestionDatas.push_back(Assets::Load<ElementQuestionData>(defaultElement));
    const ElementQuestionData& element = *elementQuestionDatas.front();
    questionData = element.GetCurrent();
    if (!questionData)
        throw DataError(fmt::format("\"{}\" names no question bank", element.Name()));
}

void QuestionsLoader::InitializeQuestions(const QuestionSave& save) {
    questionData->InitializeQuestions(save);
}

void QuestionsLoader::ReInitializeIfQuestionDataIndexIsDifferent(const QuestionSave& save) {
    if (RemoteQuestionData() == initializeWithQuestionDataIndex)
        return;
    // `Initialize` may put another bank in place, so the questions are queued from the record
    // again.
    Initialize();
    InitializeQuestions(save);
}

void QuestionsLoader::DebugNextQuestion(QuestionSave& save) {
    Log::Info("{}", questionData->GetQuestion(save).id);
}

} // namespace topsix
