/*
 * Judges the answers of both contestants and turns each outcome into score, haptics and signals to
 * the stage. Typed text, the opponent's script, hints and debug fills all claim a slot through the
 * question's TryGetAnswerSlot first and then go to AnswerPlayerCorrect or AnswerOpponentCorrect,
 * which add the points. Nothing here ends the round: the filled slots do that when Game_Update
 * next looks at them.
 */
#include "engine/text/Unicode.h"
#include "framework/core/extensions/Lists.h"
#include "framework/localization/elements/ElementString.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "match/contestants/ContestantData.h"
#include "match/game/DeviceLocale.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/matches/Match.h"
#include "match/matches/Round.h"
#include "match/questions/QuestionData.h"
#include "match/saves/PlayerSave.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/publisher_sdk/LMAnalytics.h"

#include <algorithm>

namespace topsix::Matches {
namespace {

constexpr float boardPoints = 100;

/// Lower case by the device's language, as typed: neither trimmed nor normalized. Any script has its case.
std::string Lower(const std::string& value) {
    return Unicode::ToLower(value, DeviceLocale().Language);
}

// The English phrases count in every language, and the localized one is added when the settings
// have it. The whole text must match: "IDK" does, but "idk " with a trailing space does not, since
// Lower does not trim.
bool IsIdk(const std::string& value) {
    static constexpr const char* phrases[] = {"idk", "i don't know", "i dont know", "idontknow"};
    const std::string lower = Lower(value);
    if (std::ranges::any_of(phrases, [&](const char* phrase) { return lower == phrase; }))
        return true;
    const auto& idk = Settings::Instance()->idk;
    return idk && lower == Lower(idk->GetCurrent());
}

VibrationManager& Haptics() {
    return *VibrationManager::Instance();
}

} // namespace

void Round::CheckAnswerPlayer(const std::string& value) {
    // The spaces of every script count as nothing, the wide one of a CJK keyboard too.
    if (Unicode::IsBlank(value))
        return;
    // Blank input has returned by now, so it neither counts nor reaches the analytics. The first
    // real answer is reported as number 1.
    ++playerAnswerGivenCount;

    bool correct = false;
    bool keyEarned = false;
    if (const Answer* found = question->CheckAnswer(value)) {
        // Set as soon as the text matches an answer of the question, so one that was already given
        // is still reported as correct, though it scores nothing.
        correct = true;
        if (question->CheckAlreadyDone(*found))
            AnswerPlayerAlreadyDone();
        else if (const auto slot = question->TryGetAnswerSlot(*found, match->PlayerContestantData())) {
            keyEarned = slot->key;
            AnswerPlayerCorrect(*found, slot->points, slot->key, false, false);
        } else
            AnswerPlayerWrong();
    } else if (IsIdk(value))
        AnswerPlayerIdk();
    else
        AnswerPlayerWrong();

    LMAnalytics::NewDesignEvent("Answer");
    if (keyEarned)
        LMAnalytics::NewDesignEvent("Get_Key");
    VorlaAnalytics::Instance()
        ->EventCustom("Answer")
        .AddParameter("Answer", value)
        .AddParameter("Question_ID", question->id)
        .AddParameter("Answer_num", playerAnswerGivenCount)
        .AddParameter("Correct", correct ? "Yes" : "No")
        .Send();
}

// Expects the caller to have claimed the slot already, since it does not touch the slots itself.
// The counters and the score rise before the stage is called, so the figures it receives include
// this answer.
void Round::AnswerPlayerCorrect(const Answer& answer, int point, bool key, bool hint, bool debug) {
    ++playerGoodAnswerCount;
    MatchStage& stage = Stage();
    Haptics().HapticSuccess();
    playerScore += point;
    stage.ShowScore(Side::Player, playerScore);
    stage.PressButton(Side::Player, true);
    // Shares are fractions of the 100 points on the board. If the player takes 25 while the
    // opponent holds 30, the stage gets 0.25 for this answer and 0.45 still to win; with one good
    // answer on both sides, 4 of the 6 slots are left.
    stage.MoveAudience(Side::Player, static_cast<float>(point) / boardPoints,
                       static_cast<float>(100 - playerScore - opponentScore) / boardPoints,
                       Questions::slotCount - playerGoodAnswerCount - opponentGoodAnswerCount);
    if (!debug)
        stage.ShowAnswerBox(Side::Player,
                            {hint ? AnswerBox::Types::Hint : AnswerBox::Types::Good, answer.answer, point, key});
    if (key)
        Game::Player().IncrementKey(1);
}

void Round::AnswerPlayerAlreadyDone() {
    Haptics().HapticWarning();
    Stage().PressButton(Side::Player, false);
    Stage().ShowAnswerBox(Side::Player, {AnswerBox::Types::AlreadyGiven});
}

void Round::AnswerPlayerWrong() {
    Haptics().HapticFailure();
    Stage().PressButton(Side::Player, false);
    Stage().ShowAnswerBox(Side::Player, {AnswerBox::Types::Wrong});
}

void Round::AnswerPlayerIdk() {
    Haptics().HapticWarning();
    Stage().PressButton(Side::Player, false);
    Stage().ShowAnswerBox(Side::Player, {AnswerBox::Types::Idk});
}

void Round::CheckAnswerOpponent(bool goodAnswer, int indexOfAnswer) {
    // The test for an empty list also protects the remainder below from dividing by zero.
    if (!goodAnswer || question->answers.empty()) {
        AnswerOpponentWrong();
        return;
    }
    const int count = static_cast<int>(question->answers.size());
    // Wraps an index of either sign into the list: with 6 answers, 7 becomes 1 and -1 becomes 5.
    const Answer& answer = question->answers[((indexOfAnswer % count) + count) % count];
    if (question->CheckAlreadyDone(answer))
        AnswerOpponentAlreadyDone();
    else if (const auto slot = question->TryGetAnswerSlot(answer, match->OpponentContestantData()))
        AnswerOpponentCorrect(answer, slot->points, false);
    else
        AnswerOpponentWrong();
}

void Round::AnswerOpponentCorrect(const Answer& answer, int point, bool debug) {
    ++opponentGoodAnswerCount;
    MatchStage& stage = Stage();
    opponentScore += point;
    stage.ShowScore(Side::Opponent, opponentScore);
    stage.PressButton(Side::Opponent, true);
    stage.MoveAudience(Side::Opponent, static_cast<float>(point) / boardPoints,
                       static_cast<float>(100 - opponentScore - playerScore) / boardPoints,
                       Questions::slotCount - opponentGoodAnswerCount - playerGoodAnswerCount);
    // The opponent never earns a key.
    if (!debug)
        stage.ShowAnswerBox(Side::Opponent, {AnswerBox::Types::Good, answer.answer, point, false});
}

// The opponent's misses show no box and give no haptics, just the button.
void Round::AnswerOpponentAlreadyDone() {
    Stage().PressButton(Side::Opponent, false);
}

void Round::AnswerOpponentWrong() {
    Stage().PressButton(Side::Opponent, false);
}

void Round::PlayerUseHint(Callback<bool> done) {
    // Once the round is over, a late tap must not score.
    if (!question || State() != States::Game) {
        // `done` is answered on this path too, so a caller waiting for the hint hears that it was
        // refused.
        done.InvokeOnce(false);
        return;
    }
    std::vector<int> free;
    const std::vector<GivenAnswer>& slots = question->GivenAnswers();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (!slots[i].GetContestantData())
            free.push_back(i);
    const bool filled = !free.empty();
    if (filled) {
        const Answer& answer = slots[RandomItem(free)].GetAnswer();
        if (const auto slot = question->TryGetAnswerSlot(answer, match->PlayerContestantData()))
            AnswerPlayerCorrect(answer, slot->points, slot->key, true, false);
    }
    done.InvokeOnce(filled);
}

namespace {

/// The answer of the first free slot, if any.
const Answer* FirstFree(const Questions& question) {
    for (const GivenAnswer& slot : question.GivenAnswers())
        if (!slot.GetContestantData())
            return &slot.GetAnswer();
    return nullptr;
}

} // namespace

// Draws without the question record that BeginQuestion uses. A StartRound that follows finds a
// question already set, keeps it, and initializes it again.
void Round::EnsureQuestion() {
    if (question)
        return;
    question = &Bank().GetRandomQuestion();
    question->Initialize();
}

// Returns true only after a slot was really claimed and scored. Both win loops rely on this: the
// false given for a full board or a refused claim is what ends them.
bool Round::DebugTake(bool player, bool debug) {
    const Answer* answer = FirstFree(*question);
    if (!answer)
        return false;
    const auto slot =
        question->TryGetAnswerSlot(*answer, player ? match->PlayerContestantData() : match->OpponentContestantData());
    if (!slot)
        return false;
    if (player)
        AnswerPlayerCorrect(*answer, slot->points, slot->key, false, debug);
    else
        AnswerOpponentCorrect(*answer, slot->points, debug);
    return true;
}

void Round::DebugPlayerGoodAnswer() {
    if (question)
        DebugTake(true, false);
}

void Round::DebugOpponentGoodAnswer() {
    EnsureQuestion();
    DebugTake(false, false);
}

void Round::DebugPlayerWin() {
    EnsureQuestion();
    isCompleted = true;
    // The `debug` flag leaves out the answer boxes, which would otherwise queue up for every slot
    // filled at once. The state is not changed here; a round in play moves to its outro at the
    // next update.
    while (DebugTake(true, true)) {
    }
}

void Round::DebugOpponentWin() {
    EnsureQuestion();
    isCompleted = true;
    while (DebugTake(false, true)) {
    }
}

} // namespace topsix::Matches
