/*
 * Plays a round on the answer bar without a match behind it. `OnFirstFrame` builds two contestants
 * and a board of slots, shows the bar and makes `Judge` its submit callback. From then on the
 * slots are the shared state: a slot with a contestant is taken, and `Judge`, `OpponentFinds` and
 * `ShowRecap` each read and set that.
 */
#include "input/answers/AnswerBarPreview.h"

#include "engine/assets/Checker.h"
#include "framework/localization/Localization.h"
#include "match/contestants/ContestantData.h"
#include "match/questions/Answer.h"
#include "match/questions/GivenAnswer.h"

#include <algorithm>

namespace topsix {
namespace {

std::string Upper(std::string text) {
    // The parameter is an `unsigned char` because `std::toupper` is undefined for negative values,
    // which a plain `char` can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::shared_ptr<ContestantData> Contestant(ContestantTypes type, Color ui) {
    auto data = std::make_shared<ContestantData>();
    data->type = type;
    data->contestantColor.ui = ui;
    return data;
}

} // namespace

void AnswerBarPreview::Check(const Checker& check) const {
    check.Required(bar);
    check.Required(recap);
    check.That(answers.size() == points.size(), points, "as many points as answers");
}

void AnswerBarPreview::OnFirstFrame() {
    // Without the game's start, no locale is set yet.
    if (const Handle<Localization> localization = Localization::Instance(); !localization->IsInitialized())
        localization->SetLocale(localization->DefaultLocale());
    player = Contestant(ContestantTypes::Player, playerColor);
    opponent = Contestant(ContestantTypes::Opponent, opponentColor);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Each `Answer` has its own allocation, so its address stays the same while `board` grows.
        board.push_back(std::make_unique<Answer>());
        board.back()->answer = answers[i];
        slots.emplace_back(*board.back(), points[i], i == 0);
    }
    bar->Show({this, [this] { bar->ActivateInputField(); }});
    // The colours come after `Show` because the bar clones its boxes in `OnShowStart` and ignores
    // a colour for a box it doesn't have.
    bar->SetPlayer1Color(player->contestantColor.ui);
    bar->SetPlayer2Color(opponent->contestantColor.ui);
    bar->SetOnSubmit({this, &AnswerBarPreview::Judge});
}

void AnswerBarPreview::Judge(const std::string& text) {
    using Types = AnswerBoxData::AnswerBoxTypes;
    bar->ResetInputField();
    if (text.empty())
        return bar->ShowAnswerBoxPlayer1({Types::Idk});
    // Case doesn't count: "paris" finds a slot whose answer is "Paris".
    const auto slot = std::ranges::find_if(
        slots, [&](const GivenAnswer& given) { return Upper(given.GetAnswer().answer) == Upper(text); });
    if (slot == slots.end())
        return bar->ShowAnswerBoxPlayer1({Types::Wrong});
    if (slot->GetContestantData())
        return bar->ShowAnswerBoxPlayer1({Types::AlreadyGiven});
    // Taking the slot makes the same answer come out as `AlreadyGiven` next time and removes it
    // from the opponent's choices.
    slot->SetContestant(player);
    bar->ShowAnswerBoxPlayer1({Types::Good, slot->GetAnswer().answer, slot->Points(), slot->HasKey()});
}

void AnswerBarPreview::OpponentFinds() {
    // Searches from the back, so with six slots of which the last is taken, the fifth is found.
    const auto free = std::ranges::find_if(slots.rbegin(), slots.rend(),
                                           [](const GivenAnswer& given) { return !given.GetContestantData(); });
    if (free == slots.rend())
        return;
    free->SetContestant(opponent);
    bar->ShowAnswerBoxPlayer2({AnswerBoxData::AnswerBoxTypes::Good, free->GetAnswer().answer, free->Points()});
}

void AnswerBarPreview::ShowRecap() {
    // Searches from the front, unlike `OpponentFinds`, so the opponent gets the highest answer
    // still free. With none free, the slots go to the recap as they are.
    const auto free = std::ranges::find_if(slots, [](const GivenAnswer& given) { return !given.GetContestantData(); });
    if (free != slots.end())
        free->SetContestant(opponent);
    bar->Hide();
    recap->SetAnswers(slots);
    recap->SetContinueCallback({this, [this] { recap->Hide(); }});
    recap->Show();
}

} // namespace topsix
