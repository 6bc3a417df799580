#pragma once

#include "engine/text/Label.h"
#include "framework/localization/TextTools.h"
#include "framework/ui/screens/Ui.h"
#include "input/answers/RecapLine.h"

#include <vector>

namespace topsix {

class GivenAnswer;

/// After a round, the question's six slots with their points, each in the colour of whoever found it; it waits for
/// Continue and calls back once.
class MenuAnswersRecap : public Ui<MenuAnswersRecap> {
public:
    Handle<MenuAnswersRecaps::AnswerBox> answerBox;
    std::vector<Handle<MenuAnswersRecaps::AnswerBox>> answerBoxs;
    Handle<SceneObject> containerRectTransform;
    Callback<> continueCallback;
    Handle<Label> title;

    void SetContinueCallback(Callback<> callback) { continueCallback = std::move(callback); }
    /// One line a slot, in order; call before showing.
    void SetAnswers(const std::vector<GivenAnswer>& answers);
    void ButtonContinue() { continueCallback.InvokeOnce(); }
    /// Puts the number of questions completed into the title.
    void EditTitle(EditableValue& value) const;

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideStart() override;
    void OnHideEnd() override;

    REFLECT(MenuAnswersRecap, Ui, FIELDS(answerBox, containerRectTransform, title), METHODS(ButtonContinue, EditTitle))
};

} // namespace topsix
