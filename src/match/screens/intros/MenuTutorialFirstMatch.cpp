/*
 * Picks the card's text by the current match's round as the screen starts to show: a plain rule
 * for the first round, a coloured title above the rule for the next two.
 */
#include "match/screens/intros/MenuTutorialFirstMatch.h"

#include "engine/assets/Checker.h"
#include "framework/localization/TextTools.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"

namespace topsix {

namespace {

/// The colour of the round's name above its rule.
constexpr const char* roundColor = "#1E5EFF";

} // namespace

void MenuTutorialFirstMatch::Check(const Checker& check) const {
    check.Required(tutoText);
    check.Required(guessGenericTutoElementString);
    check.Required(round2ElementString);
    check.Required(doubleScoreTutoElementString);
    check.Required(round3ElementString);
    check.Required(tripleScoreTutoElementString);
}

void MenuTutorialFirstMatch::OnShowStart() {
    Ui::OnShowStart();
    const Handle<Matches::MatchManager> manager = Matches::MatchManager::Instance();
    const Matches::Match* match = manager ? manager->CurrentMatch() : nullptr;
    // Counts from zero, so 1 is the second round. Without a match the card falls back to the first
    // round's text.
    const int round = match ? match->RoundIndex() : 0;
    // Our own texts only: the label reads markup for the round's colour.
    tutoText->SetMarkup(true);
    const auto text = [](const ElementString& element) { return FixSerializationIssues(element.GetCurrent()); };
    // Puts the title in the round's colour on a line of its own, with the rule below; the colour
    // tags rely on the markup turned on above.
    const auto headed = [&](const ElementString& title, const ElementString& rule) {
        return std::string("<color=") + roundColor + ">" + text(title) + "</color>\n" + text(rule);
    };
    // An index beyond these three changes nothing, so the label keeps the text it had.
    if (round == 0)
        tutoText->SetText(text(*guessGenericTutoElementString));
    else if (round == 1)
        tutoText->SetText(headed(*round2ElementString, *doubleScoreTutoElementString));
    else if (round == 2)
        tutoText->SetText(headed(*round3ElementString, *tripleScoreTutoElementString));
}

} // namespace topsix
