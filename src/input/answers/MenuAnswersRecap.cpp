/*
 * Fills the recap with one cloned line for each slot and ties those lines to the screen's show and
 * hide steps. `SetAnswers` makes the lines, `OnShowStart` scales the container up from nothing and
 * refreshes the title, and `OnHideEnd` gives the lines back. They stay through `OnHideStart` so
 * that they remain in place while the container shrinks.
 */
#include "input/answers/MenuAnswersRecap.h"

#include "engine/assets/Checker.h"
#include "engine/text/Label.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/localization/components/LocalizeLabels.h"
#include "input/answers/RecapLine.h"
#include "match/game/Settings.h"
#include "match/matches/MatchManager.h"
#include "match/questions/Answer.h"
#include "match/questions/GivenAnswer.h"
#include "match/questions/QuestionSave.h"
#include "match/screens/debug/DebugQuestions.h"

namespace topsix {
namespace {

constexpr float popDuration = 0.5f;

} // namespace

void MenuAnswersRecap::Check(const Checker& check) const {
    check.Required(answerBox);
    check.Required(containerRectTransform);
}

void MenuAnswersRecap::SetAnswers(const std::vector<GivenAnswer>& answers) {
    for (const GivenAnswer& slot : answers) {
        MenuAnswersRecaps::AnswerBox* line = answerBox->Clone();
        line->GetObject()->SetAsLastSibling();
        // The rank follows from the lines made so far, so the first gets 1. A second call before
        // the recap has been hidden adds to them and counts on from there.
        line->SetRank(static_cast<int>(answerBoxs.size()) + 1);
        line->SetAnswer(slot.GetAnswer().answer, slot.HasKey(), slot.Points(), slot.GetContestantData().get());
        answerBoxs.emplace_back(line);
    }
}

void MenuAnswersRecap::EditTitle(EditableValue& value) const {
    const auto manager = Matches::MatchManager::Instance();
    // Without a match manager, as in a test scene, the count is 0.
    const int completed = manager ? manager->GetQuestionSave().NumberOfQuestionCompleted() : 0;
    // Replaces the first placeholder only: "Done: {0}" with 12 completed becomes "Done: 12". A
    // text without one stays as it is.
    if (const auto at = value.Value.find("{0}"); at != std::string::npos)
        value.Value.replace(at, 3, std::to_string(completed));
}

void MenuAnswersRecap::OnShowStart() {
    Ui::OnShowStart();
    TweenScale(containerRectTransform, 1.f, popDuration).From(0.f);
    // The count in the title can have changed since the last showing, so the label is brought up
    // to date on each one.
    if (title)
        if (const auto localize = title->GetObject()->GetComponent<LocalizeLabel>())
            localize->ForceUpdate();
    if (Settings::Instance()->debug)
        if (const Handle<DebugQuestions> debug = DebugQuestions::Instance())
            debug->Show();
}

void MenuAnswersRecap::OnHideStart() {
    Ui::OnHideStart();
    TweenScale(containerRectTransform, 0.f, popDuration);
    if (Settings::Instance()->debug)
        if (const Handle<DebugQuestions> debug = DebugQuestions::Instance(); debug && debug->IsDisplayed())
            debug->Hide();
}

void MenuAnswersRecap::OnHideEnd() {
    Ui::OnHideEnd();
    for (const auto& line : answerBoxs)
        if (line)
            line->Unclone();
    // Emptied so that the next `SetAnswers` ranks from 1 again.
    answerBoxs.clear();
}

} // namespace topsix
