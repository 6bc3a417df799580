/*
 * Reads a question from its short written form, matches typed text to its answers and fills the
 * board's slots. `ReadShorthand` puts the six board answers first in `answers`, `Initialize` makes
 * a slot for each of these, and `TryGetAnswerSlot` then records who gave what. The slots point
 * into `answers`, so that vector must not change while they are in use.
 */
#include "match/questions/Questions.h"

#include "engine/assets/Checker.h"
#include "match/game/Settings.h"

#include <charconv>
#include <optional>

namespace topsix {
namespace {

/// Slots from the sixth up to the third take further answers; the two at the top only ever show their own.
constexpr int firstSlotForFurther = 2;

// Strips spaces only. The result is a view into the given text, and is empty when there is nothing
// but spaces.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// "Cool box: cooler, ice box", or just "Cool box". The shown text is the first spelling.
Answer ReadAnswer(const Node& node, bool withPoints) {
    const Node* spellings = nullptr;
    std::string_view shown;
    if (node.IsScalar()) {
        shown = node.Text();
    } else if (node.IsMap() && node.Entries().size() == 1) {
        shown = node.Entries()[0].Name();
        spellings = &node.Entries()[0].value;
    } else {
        node.Expected(withPoints ? "\"30 Towel: beach towel, towels\"" : "\"Cool box: cooler, ice box\"");
    }

    Answer answer;
    if (withPoints) {
        // Parsing stops at the first character that is not a digit: "30 Towel" gives 30 and leaves
        // " Towel", which is trimmed below.
        const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), answer.points);
        // The end is tested before it is read, as "30" alone leaves no character there. "30Towel"
        // and negative points are refused as well.
        if (error != std::errc() || end == shown.data() + shown.size() || *end != ' ' || answer.points < 0)
            node.Expected("points, then the answer: \"30 Towel\"");
        shown = shown.substr(end - shown.data());
    }
    answer.answer = Trimmed(shown);
    if (answer.answer.empty())
        node.Expected("the answer as the board shows it");
    answer.allAnswers.push_back(answer.answer);
    if (spellings && !spellings->IsNull()) {
        std::string_view rest = spellings->Text();
        while (!rest.empty()) {
            // Without a comma the rest is the last piece. From "cooler, ice box" the first round
            // takes "cooler" and removes 7 characters; the second takes all 8 of " ice box". Empty
            // pieces are skipped.
            const std::size_t comma = std::min(rest.find(','), rest.size());
            if (const std::string_view spelling = Trimmed(rest.substr(0, comma)); !spelling.empty())
                answer.allAnswers.emplace_back(spelling);
            rest.remove_prefix(std::min(comma + 1, rest.size()));
        }
    }
    return answer;
}

} // namespace

// Written out because a plain copy would leave the slots pointing into the other question's
// answers.
Questions& Questions::operator=(const Questions& other) {
    question = other.question;
    id = other.id;
    answers = other.answers;
    numberOfGivenAnswer = other.numberOfGivenAnswer;
    givenAnswers = other.givenAnswers;
    // The distance from the start of the other's answers is the index, so a slot that showed its
    // answer 7 now shows our own answer 7.
    for (GivenAnswer& slot : givenAnswers)
        slot.answer = &answers[slot.answer - other.answers.data()];
    return *this;
}

void Questions::Initialize() {
    givenAnswers.clear();
    numberOfGivenAnswer = 0;
    // Slot i starts with answer i and that answer's points, and only the first carries the key.
    // Fewer than six answers make `at` throw.
    for (int i = 0; i < slotCount; ++i)
        givenAnswers.emplace_back(answers.at(i), answers[i].points, i == 0);
}

const Answer* Questions::CheckAnswer(std::string_view value) const {
    return CheckAnswer(StandardText(value));
}

const Answer* Questions::CheckAnswer(const StandardText& value) const {
    float best = 0;
    const float threshold = Settings::Instance()->goodAnswerMinLevenshtein;
    const Answer* result = nullptr;
    // Both comparisons are strict: a similarity equal to the threshold is no match, and of two
    // equally good answers the earlier wins. The result is null when none matches.
    for (const Answer& answer : answers)
        if (const float similarity = answer.Similarity(value); similarity > best && similarity > threshold) {
            best = similarity;
            result = &answer;
        }
    return result;
}

bool Questions::CheckAlreadyDone(const Answer& answer) const {
    // An answer that no slot shows counts as not done, and so does one whose slot is still free.
    const auto slot = std::ranges::find(givenAnswers, &answer, &GivenAnswer::answer);
    return slot != givenAnswers.end() && slot->contestantData != nullptr;
}

std::optional<Questions::Slot> Questions::TryGetAnswerSlot(const Answer& answer,
                                                           std::shared_ptr<const ContestantData> contestantData) {
    // Expects an answer that `CheckAlreadyDone` denies; a filled slot would get the new contestant
    // and be counted again.
    const auto shown = std::ranges::find(givenAnswers, &answer, &GivenAnswer::answer);
    if (shown != givenAnswers.end()) {
        shown->SetContestant(std::move(contestantData));
        ++numberOfGivenAnswer;
        return Slot{shown->points, shown == givenAnswers.begin()};
    }
    // The lowest free slot goes first: with the sixth taken, the fifth is next. The slot's own
    // points are paid, since answers under "more" are read without any. A board answer pushed out
    // of its slot this way is itself treated as a further one from then on.
    for (int i = static_cast<int>(givenAnswers.size()) - 1; i >= firstSlotForFurther; --i)
        if (GivenAnswer& slot = givenAnswers[i]; !slot.contestantData) {
            slot.SetAnswerAndContestant(answer, std::move(contestantData));
            ++numberOfGivenAnswer;
            return Slot{slot.points, false};
        }
    // Reached when the third to sixth slots are taken, even if one of the top two is free.
    return std::nullopt;
}

bool Questions::ReadShorthand(const Node& node, Reader&) {
    // False leaves the question untouched; a node counts as shorthand only if it has a "board".
    if (!node.IsMap() || !node.Find("board"))
        return false;
    // The id is the key of the first entry, so the order in which the entries are written matters.
    const Node::Entry& first = node.Entries()[0];
    if (first.Name() == "board" || first.Name() == "more")
        first.key.Expected("the id and the question first: \"0042: Name a fruit\"");
    node.AllowOnly({first.Name(), "board", "more"});
    id = first.Name();
    question = first.value.Text();
    const Node board = node["board"];
    if (board.Items().size() != slotCount)
        board.Expected("six board answers");
    // The board goes in before "more", because `Initialize` takes the first six answers for the
    // slots.
    for (const Node& entry : board.Items())
        answers.push_back(ReadAnswer(entry, true));
    for (const Node& more : node["more"].Items())
        answers.push_back(ReadAnswer(more, false));
    return true;
}

void Questions::Check(const Checker& check) const {
    check.That(!id.empty(), id, "an id");
    // The same minimum that `Initialize` relies on; it also covers questions that were not read
    // from the shorthand.
    check.That(answers.size() >= slotCount, answers, "six board answers at least");
}

} // namespace topsix
