/*
 * Builds one room and runs its play as a timed sequence of steps. Initialize has to come before
 * PlayRoom, since it makes the three doors that the answers are tied to. In a question room
 * ChooseAnswers draws the question and ShareOut gives each answer its door, its share and its
 * range for the computer contestants. The index of the most popular answer then decides the good
 * door, the marked button and the crowd handed to the level as still playing. The victory room
 * counts the win, opens the treasure and ends in the choice to play again or go home.
 */
#include "modes/daily_challenge/Room.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Checker.h"
#include "engine/core/Random.h"
#include "framework/core/extensions/Lists.h"
#include "framework/core/extensions/Objects.h"
#include "framework/localization/elements/ElementKinds.h"
#include "framework/ui/transitions/Immediate.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/matches/MatchManager.h"
#include "match/placement/PointGeneratorRectangleArea.h"
#include "match/questions/QuestionData.h"
#include "match/questions/QuestionsLoader.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/intros/MenuTransition.h"
#include "meta/screens/popups/MenuNoInternet.h"
#include "modes/daily_challenge/Contestant.h"
#include "modes/daily_challenge/DailyChallengeData.h"
#include "modes/daily_challenge/Door.h"
#include "modes/daily_challenge/Treasure.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeEntry.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeQuestion.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeResults.h"
#include "platform/Log.h"

#include <cmath>
#include <stdexcept>

namespace topsix {
namespace {

// The beats of a question room, in seconds.
constexpr float questionPop = 0.5f;
constexpr float untilButtons = 1.5f;
constexpr float buttonPop = 0.65f;
constexpr float buttonEvery = 0.75f;
// Counted from the moment the buttons begin to pop, not from when they have finished, because the
// step that pops them does not hold the sequence.
constexpr float untilCounter = 1.5f;
/// The counter of the first run ever, and of every later one.
constexpr float firstCounter = 10;
constexpr float counter = 7;
/// The computer contestants have made up their minds this long before the counter ends.
constexpr float aiMargin = 1;
// A contestant who never arrives holds the room up for no longer than this.
constexpr float arrivalsAtMost = 3;
constexpr float lastChance = 1;
constexpr float resultsDuration = 0.5f;
// Runs from the start of the results, so resultsDuration is part of it.
constexpr float untilUnpop = 3;
constexpr float buttonUnpop = 0.5f;
constexpr float buttonUnpopEvery = 0.25f;
// Runs from the start of the buttons' unpopping, so it has to cover buttonUnpop and the steps
// between the buttons.
constexpr float untilHide = 1;
constexpr float questionHide = 0.5f;
constexpr float untilNextStep = 0.25f;

// The beats of the treasure room.
constexpr float treasureOpen = 0.5f;
constexpr float untilDance = 0.25f;
constexpr float danceDelay = 0.5f;
constexpr float untilPrize = 1;

} // namespace

// Keeps the pointer and copies nothing from it, so the difficulty must live until the room is
// played. ChooseAnswers reads it without a test: only a room that plays no question can do with
// null.
void Room::Initialize(RoomTypes type, DailyChallenge::QuestionDifficulty* difficulty) {
    roomType = type;
    questionDifficulty = difficulty;
    if (animatorLights)
        animatorLights->SetFloat("CycleOffset", Random::Global().Value());

    // Everything starts switched off, so the switch on the room type below only has to turn on
    // what that type shows. In a Default room the back wall stays down until PopInWall raises it.
    for (const Handle<SceneObject>& wall : {inWallFull, outWallFull, outWallDoor})
        if (wall)
            wall->SetActive(false);
    if (treasure)
        treasure->GetObject()->SetActive(false);

    // The first door stands where reading starts: on the right for a script read from the right.
    const Ref<ElementBool>& rightToLeft = Settings::Instance()->arabicYes;
    const bool fromRight = rightToLeft && rightToLeft->GetCurrent();
    const Handle<SceneObject> positions[] = {doorAPosition, doorBPosition, doorCPosition};
    Handle<Door>* made[] = {&doorA, &doorB, &doorC};
    for (int index = 0; index < 3; ++index) {
        // Drawn anew for each position, so the same variant can stand there more than once and
        // fewer than three variants are enough.
        const Handle<Door> variant = RandomItem(doors);
        // Only the place is mirrored. Read from the right, index 0 is still doorA but stands at
        // doorCPosition, so door indices and answer indices keep matching.
        SceneObject& copy = *variant->GetObject()->Copy(positions[fromRight ? 2 - index : index]);
        copy.SetLocalPosition(Vec3(0));
        copy.SetLocalRotation(noRotation);
        copy.SetActive(true);
        *made[index] = copy.GetComponent<Door>();
        (*made[index])->Initialize(index, *this);
    }

    switch (roomType) {
    case RoomTypes::Victory:
        outWallFull->SetActive(true);
        if (treasure) {
            treasure->GetObject()->SetActive(true);
            treasure->Hide();
        }
        if (animatorLights)
            animatorLights->SetBool("Treasure", true);
        break;
    case RoomTypes::Default: outWallDoor->SetActive(true); break;
    case RoomTypes::Beginning:
        inWallFull->SetActive(true);
        outWallDoor->SetActive(true);
        break;
    case RoomTypes::Undefined: break;
    }

    // Cleared first, so a room that lacks its source of places ends with no points and not with
    // those of an earlier call.
    points.clear();
    if (roomType == RoomTypes::Victory) {
        if (pointGroupVictoryRoom)
            for (const SceneObject* place : pointGroupVictoryRoom->Children())
                points.push_back(place->Position());
    } else if (pointGeneratorRectangleArea) {
        pointGeneratorRectangleArea->Initialize();
        points = pointGeneratorRectangleArea->WorldPositionPoint();
    }
}

void Room::PlayRoom() {
    if (animatorLights)
        animatorLights->SetTrigger("Focus");
    switch (roomType) {
    case RoomTypes::Beginning:
    case RoomTypes::Default: PlayQuestionRoom(); break;
    case RoomTypes::Victory: PlayVictoryRoom(); break;
    case RoomTypes::Undefined: break;
    }
}

// Works in three passes: pick an answer for each entry and add up the shares, scale the shares to
// 100 and find the highest, then turn the computer contestants' weights into ranges. The later
// passes need the sums of the earlier ones, so they can't be merged.
int Room::ShareOut(std::vector<DailyChallenge::Answer>& answers, const std::vector<topsix::Answer>& bank,
                   const Curve& aiFactor, const std::function<Handle<Door>(int)>& doorAt) {
    // Only the board ranks its answers; the further spellings are worth nothing.
    std::vector<topsix::Answer> remaining(
        bank.begin(), bank.begin() + std::min<std::ptrdiff_t>(std::ssize(bank), Questions::slotCount));
    // Tested before any entry is changed. It also means that the loop below never runs out of
    // answers, so count stays at 1 or more.
    if (remaining.size() < answers.size())
        throw std::invalid_argument(fmt::format("A daily challenge room shows {} answers, but its question has {}.",
                                                answers.size(), remaining.size()));

    int shares = 0;
    for (int i = 0; i < std::ssize(answers); ++i) {
        DailyChallenge::Answer& entry = answers[static_cast<std::size_t>(i)];
        const int count = static_cast<int>(remaining.size());
        // The rank is a share of the answers still left: 0.5 with 8 left takes index 4, and a
        // second 0.5 with 7 left takes index 3 of those. A share of 1 would land one past the end,
        // so it is held to the last answer.
        const int index = std::min(count - 1, static_cast<int>(std::floor(entry.answerIndexPercent * count)));
        entry.Initialize(remaining[static_cast<std::size_t>(index)], i, doorAt(i));
        shares += entry.percent;
        // Taken out so that no two doors show the same answer.
        remaining.erase(remaining.begin() + index);
    }

    int highest = -1;
    int best = 0;
    int shown = 0;
    int weights = 0;
    for (int i = 0; i < std::ssize(answers); ++i) {
        DailyChallenge::Answer& entry = answers[static_cast<std::size_t>(i)];
        // Shares of 40, 25 and 15 add up to 80 and become 50, 31 and 18, each rounded down.
        entry.SetPercent(static_cast<int>(std::floor((100.f / static_cast<float>(shares)) * entry.percent)));
        // The test for a negative index lets the first entry in even when its share is 0, so -1 is
        // left only for an empty list.
        if (entry.percent > best || highest < 0) {
            best = entry.percent;
            highest = i;
        }
        shown += entry.percent;
        // Uses the share before the rounding remainder is added below, so the highest entry's
        // weight does not include it.
        entry.SetAiAnswerPercent(RoundToInt(aiFactor.Evaluate(static_cast<float>(entry.percent))));
        weights += entry.aiAnswerPercent;
    }
    // Rounding down leaves a remainder, 1 in the case of 50, 31 and 18, and the highest entry
    // takes it to become 51. Given to another entry, it could change which one leads.
    if (highest >= 0)
        answers[static_cast<std::size_t>(highest)].percent += 100 - shown;

    float start = 0;
    for (DailyChallenge::Answer& entry : answers) {
        // Weights that come to nothing give every door the same chance.
        const float weight = weights > 0 ? (100.f / static_cast<float>(weights)) * entry.aiAnswerPercent
                                         : 100.f / static_cast<float>(answers.size());
        // Rounded up so that the ranges, laid end to end, leave no gap below 100. Weights of 2, 1
        // and 1 give 0 to 50, 50 to 75 and 75 to 100; three equal weights give 34 each and end at
        // 102.
        entry.SetAiAnswerPercent(static_cast<int>(std::ceil(weight)));
        entry.SetAnswerPercentRange({start, start + entry.aiAnswerPercent});
        start += entry.aiAnswerPercent;
    }
    return highest;
}

void Room::ChooseAnswers() {
    const DailyChallenge& level = *DailyChallenge::Instance();
    question = QuestionsLoader::Instance()->GetQuestionData()->GetQuestion(
        Matches::MatchManager::Instance()->GetQuestionSave());
    question.Initialize();

    // A copy, so the shuffle and the shares leave the level's own difficulty as it was. The
    // shuffle has to come before ShareOut, which ties each entry to a door by its index; otherwise
    // the same rank would stand at the same door every time.
    answers = questionDifficulty->answers;
    Shuffle(answers);
    highestAnswer = ShareOut(answers, question.answers, level.AiAnswerPercentFactor(),
                             [this](int index) { return GetDoorByIndex(index); });
    if (highestAnswer >= 0)
        GetDoorByIndex(highestAnswer)->SetIsGoodDoor();
}

// Draws the answers at once, but only queues the rest: the steps run later, one after another, and
// look the menu and the level up again when their turn comes.
void Room::PlayQuestionRoom() {
    ChooseAnswers();
    const Handle<DailyChallenge> level = DailyChallenge::Instance();
    const float seconds = Game::Player().NumberOfDailyChallengeStarted() <= 1 ? firstCounter : counter;

    // Ends a sequence still running from an earlier call, so that two never drive the menu at the
    // same time.
    sequence.Destroy();
    sequence = TaskSequence(this);
    sequence.AddTaskCondition([](TaskCondition& step) { MenuNoInternet::DisplayNoInternetPopup(step.Condition()); })
        .AddTask([this] {
            MenuDailyChallengeQuestion& menu = *MenuDailyChallengeQuestion::Instance();
            menu.SetQuestion(question.question);
            // Rooms are counted from 0 here and from 1 in the menu: currentRoom 0 of 5
            // difficulties is passed on as 1 and 5.
            if (const Handle<DailyChallenge> level = DailyChallenge::Instance())
                menu.SetRoom(level->currentRoom + 1, static_cast<int>(level->QuestionDifficulties().size()));
            for (int i = 0; i < std::ssize(answers); ++i)
                menu.AddAnswer(answers[static_cast<std::size_t>(i)], i == highestAnswer);
            menu.PopQuestion(questionPop);
        })
        .AddWait(untilButtons)
        .AddTask([] { MenuDailyChallengeQuestion::Instance()->PopAnswers(buttonPop, buttonEvery); })
        .AddWait(untilCounter)
        .AddTaskCondition([this, seconds](TaskCondition& step) {
            MenuDailyChallengeQuestion::Instance()->PlayCounter(seconds, step.Condition());
            // They get 6 seconds of a counter of 7, and 9 of the first run's 10.
            for (const Handle<DailyChallenges::Contestant>& opponent :
                 DailyChallenge::Instance()->ContestantOpponentPlayings())
                opponent->PlayAi(answers, seconds - aiMargin);
        });

    // Decided while the sequence is being built; a change of this setting during the question has
    // no effect on this room.
    if (level->WaitEndToMove()) {
        // Shared between the steps and the contestants' callbacks. These outlive this function,
        // and a late walker can still call back after the wait has timed out, so plain locals
        // would be gone by then.
        auto arrived = std::make_shared<int>(0);
        auto walking = std::make_shared<int>(0);
        sequence
            .AddTask([arrived, walking] {
                MenuDailyChallengeQuestion::Instance()->BlockButtons();
                // Both counts are 0 until this step runs, so the wait has to follow it. With
                // nobody playing, 0 of 0 have arrived and the wait ends at once.
                const auto playing = DailyChallenge::Instance()->ContestantPlayings();
                *walking = static_cast<int>(playing.size());
                for (const Handle<DailyChallenges::Contestant>& contestant : playing)
                    contestant->MoveAtEnd([arrived] { ++*arrived; });
            })
            .AddWaitConditionMaxTime(arrivalsAtMost, [arrived, walking] { return *arrived >= *walking; });
    } else {
        sequence.AddWait(lastChance);
    }

    sequence.AddTask([] { MenuDailyChallengeQuestion::Instance()->ShowResults(resultsDuration, 0); })
        .AddWait(untilUnpop)
        .AddTask([this] {
            MenuDailyChallengeQuestion::Instance()->UnpopAnswers(buttonUnpop, buttonUnpopEvery);
            for (const Handle<Door>& door : {doorA, doorB, doorC})
                door->SetPast();
        })
        .AddWait(untilHide)
        .AddTaskCondition([](TaskCondition& step) {
            MenuDailyChallengeQuestion::Instance()->HideQuestion(questionHide, step.Condition());
        })
        .AddTask([this] {
            MenuDailyChallengeQuestion::Instance()->ClearAnswers();
            Log::Info("Update contestes playings");
            // Read this late because the crowd in front of a door is settled only after the walk.
            // Without a highest answer an empty crowd is passed on.
            const Handle<Door> good = highestAnswer >= 0 ? GetDoorByIndex(highestAnswer) : Handle<Door>();
            // Has to come before ContinueToNextStep, so that the level moves on with the survivors
            // of this room.
            DailyChallenge::Instance()->UpdateContestantPlayings(
                good ? good->ContestantsFrontOf() : std::vector<Handle<DailyChallenges::Contestant>>());
        })
        .AddWait(untilNextStep)
        .AddTask([] { DailyChallenge::Instance()->ContinueToNextStep(); })
        .Start();
}

void Room::PlayVictoryRoom() {
    // Counted and saved before the show starts, so a player who quits during the celebration keeps
    // the win.
    Game::Player().IncrementNumberOfDailyChallengeCompletedWin(1);
    Game::Player().Save();

    sequence.Destroy();
    sequence = TaskSequence(this);
    sequence
        .AddTask([this] {
            if (treasure)
                treasure->Open(treasureOpen);
        })
        .AddWait(untilDance)
        .AddTask([] {
            for (const Handle<DailyChallenges::Contestant>& contestant :
                 DailyChallenge::Instance()->ContestantPlayings())
                contestant->HappyDance(danceDelay);
        })
        .AddWait(untilPrize)
        .AddTaskCondition([](TaskCondition& step) {
            MenuDailyChallengeWinner& winner = *MenuDailyChallengeWinner::Instance();
            // Set before Show, so the menu can't finish while nothing is waiting for it.
            winner.SetOnFinishCallback(step.Condition());
            winner.Show();
        })
        .AddTask([this] {
            MenuDailyChallengeWinner::Instance()->Hide();
            MenuDailyChallengePlayAgain& again = *MenuDailyChallengePlayAgain::Instance();
            again.SetContinueCallback({this, &Room::ReplayDecision});
            again.Show();
        })
        .Start();
}

// Receives the answer of the play-again menu: true reloads the daily challenge, false leads back
// home through the transition.
void Room::ReplayDecision(bool replay) {
    if (!replay) {
        // Takes nothing from the room along: the level is looked up when the transition calls
        // back, and may be gone by then.
        MenuTransition::Instance()->Show(Callback<>::Unowned([] {
            MenuDailyChallengePlayAgain::Instance()->Hide({}, Immediate::Create());
            if (const Handle<DailyChallenge> level = DailyChallenge::Instance())
                level->GoBackHomeMenu();
        }));
        return;
    }
    MenuDailyChallengePlayAgain::Instance()->Hide({}, Immediate::Create());
    Settings::Instance()->dailyChallengeData->ReloadDailyChallenge();
}

void Room::SetLayer(int layer) {
    // The free function needs its namespace here, since the method of the same name hides it.
    for (const Handle<SceneObject>& visual : visualObjects)
        if (visual)
            topsix::SetLayer(*visual, layer, true);
    // The doors exist only after Initialize; before that they are skipped.
    for (const Handle<Door>& door : {doorA, doorB, doorC})
        if (door)
            door->SetLayer(layer);
    if (treasure)
        treasure->SetLayer(layer);
}

// Goes by the marks that ChooseAnswers puts on the doors, so the result has a meaning only after
// the question has been drawn.
std::vector<Handle<DailyChallenges::Contestant>> Room::DeadOpponents() const {
    std::vector<Handle<DailyChallenges::Contestant>> dead;
    for (const Handle<Door>& door : {doorA, doorB, doorC})
        if (door && !door->IsGoodDoor())
            dead.insert(dead.end(), door->ContestantsFrontOf().begin(), door->ContestantsFrontOf().end());
    return dead;
}

Handle<Door> Room::PlayerDoor() const {
    for (const Handle<Door>& door : {doorA, doorB, doorC})
        if (door && door->PlayerIsFrontOff())
            return door;
    return {};
}

// An index of -1 would also give doorC, so callers test highestAnswer before they ask.
Handle<Door> Room::GetDoorByIndex(int index) const {
    return index == 0 ? doorA : index == 1 ? doorB : doorC;
}

void DailyChallenge::QuestionDifficulty::Check(const Checker& check) const {
    // Every question's board has this many answers, so a room never asks for more than it can show.
    check.That(!answers.empty() && answers.size() <= Questions::slotCount, answers,
               fmt::format("from 1 to {} answers, one for each door", Questions::slotCount));
    // A negative rank would become a negative index in ShareOut. One above 1 needs no test, as it
    // is held to the last answer there.
    for (const DailyChallenge::Answer& answer : answers)
        check.That(answer.answerIndexPercent >= 0, answers, "ranks of 0 or more");
}

// Requires what Initialize uses without a test. The treasure, the lights' animator and the sources
// of points may stay empty, as the code tests for them first.
void Room::Check(const Checker& check) const {
    check.NotEmpty(doors);
    check.Required(inWallFull);
    check.Required(outWallFull);
    check.Required(outWallDoor);
    check.Required(doorAPosition);
    check.Required(doorBPosition);
    check.Required(doorCPosition);
}

} // namespace topsix
