#pragma once

#include "engine/text/Label.h"
#include "framework/localization/elements/ElementString.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

/// The card that explains each round of the first match: how to play, then that the second and third rounds count
/// double and triple. Its button calls back once; the round hides it.
class MenuTutorialFirstMatch : public Ui<MenuTutorialFirstMatch> {
public:
    Callback<> continueCallback;

    void SetContinueCallback(Callback<> callback) { continueCallback = std::move(callback); }
    void ButtonContinue() { continueCallback.InvokeOnce(); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;

private:
    Handle<Label> tutoText;
    Ref<ElementString> guessGenericTutoElementString, round2ElementString, doubleScoreTutoElementString,
        round3ElementString, tripleScoreTutoElementString;

    REFLECT(MenuTutorialFirstMatch, Ui,
            FIELDS(tutoText, guessGenericTutoElementString, round2ElementString, doubleScoreTutoElementString,
                   round3ElementString, tripleScoreTutoElementString),
            METHODS(ButtonContinue))
};

} // namespace topsix
