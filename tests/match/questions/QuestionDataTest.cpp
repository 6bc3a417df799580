/*
 * Follows the order in which questions are handed out and how that order survives restarts,
 * changed banks and old saves. InitializeQuestions sorts out which questions of a bank the save
 * has not recorded; GetQuestion hands those out first and records them, then replays the recorded
 * order in a circle. The position and the order live in QuestionSave, so several banks can be
 * played against one save in turn.
 */
#include "match/questions/QuestionData.h"

#include "engine/assets/Assets.h"
#include "framework/core/saves/HexText.h"
#include "match/legacy/PlayerData.h"
#include "match/questions/QuestionSave.h"
#include "match/questions/QuestionsLoader.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::ElementsAre;

class QuestionDataTest : public GameTest {
protected:
    /// A bank of questions with these ids.
    static Ref<QuestionData> Bank(const std::vector<std::string>& ids) {
        // The six answers score 1 + 2 + 3 + 4 + 5 + 85 = 100.
        std::string yaml = "questions:\n";
        for (const std::string& id : ids)
            yaml += "- " + id + ": Question " + id + "\n  board: [1 a, 2 b, 3 c, 4 d, 5 e, 85 f]\n";
        // The counter lasts across calls, so each bank gets its own path and a test can hold
        // several at once.
        static int count = 0;
        const std::string path = "questions/bank" + std::to_string(count++);
        Assets::Provide(path, yaml);
        return Assets::Load<QuestionData>(path);
    }

    /// The ids of the next so many questions handed out.
    std::vector<std::string> Play(QuestionData& bank, int count) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) {
            // Each question handed out must raise the started count by exactly one, whether it is
            // new or replayed.
            const int started = save->NumberOfQuestionStarted();
            ids.push_back(bank.GetQuestion(*save).id);
            EXPECT_EQ(save->NumberOfQuestionStarted(), started + 1);
        }
        return ids;
    }

    Ref<QuestionSave> save = QuestionSave::Create(QuestionSave::recordName);
};

TEST_F(QuestionDataTest, PlaysTheBankInOrderThenReplaysTheRecordedOrder) {
    const Ref<QuestionData> bank = Bank({"a", "b", "c"});
    bank->InitializeQuestions(*save);
    EXPECT_THAT(Play(*bank, 3), ElementsAre("a", "b", "c"));
    EXPECT_THAT(save->OrderedQuestions(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(save->LastQuestionIndex(), 2);

    // The replay wraps around: after index 2 come 0, 1, 2 and 0 again, and the started count goes
    // on to 3 + 4 = 7.
    EXPECT_THAT(Play(*bank, 4), ElementsAre("a", "b", "c", "a"));
    EXPECT_EQ(save->LastQuestionIndex(), 0);
    EXPECT_EQ(save->NumberOfQuestionStarted(), 7);
}

TEST_F(QuestionDataTest, GoesOnAfterARestartAndFitsNewQuestionsIntoTheReplay) {
    const Ref<QuestionData> first = Bank({"a", "b", "c"});
    first->InitializeQuestions(*save);
    Play(*first, 2);

    // Nothing here saved explicitly, so a and b are found again because handing them out stored
    // them.
    save = QuestionSave::CreateAndLoad(QuestionSave::recordName);
    EXPECT_THAT(save->OrderedQuestions(), ElementsAre("a", "b"));
    const Ref<QuestionData> grown = Bank({"a", "b", "c", "d"});
    grown->InitializeQuestions(*save);
    // c and d are not recorded yet and come first; then the replay starts from a and stops at c,
    // index 2.
    EXPECT_THAT(Play(*grown, 5), ElementsAre("c", "d", "a", "b", "c"));

    // The order now runs a, b, c, d. A question added while it is replayed comes in after the current position.
    const Ref<QuestionData> again = Bank({"a", "b", "e", "c", "d"});
    again->InitializeQuestions(*save);
    // The new e goes in behind c, at index 3, and pushes d to 4. Play then runs 3, 4, 0, 1, 2, 3.
    EXPECT_THAT(Play(*again, 6), ElementsAre("e", "d", "a", "b", "c", "e"));
    EXPECT_THAT(save->OrderedQuestions(), ElementsAre("a", "b", "c", "e", "d"));
}

TEST_F(QuestionDataTest, SkipsRecordedIdsThatTheBankLacksAndDrawsWhenItHasNone) {
    const Ref<QuestionData> old = Bank({"a", "b", "c"});
    old->InitializeQuestions(*save);
    Play(*old, 3);

    const Ref<QuestionData> thinner = Bank({"c", "a"});
    thinner->InitializeQuestions(*save);
    EXPECT_TRUE(thinner->QuestionNotPlayeds().empty());
    // The recorded order is still a, b, c. The replay passes over b, which this bank lacks,
    // without removing the others from their places.
    EXPECT_THAT(Play(*thinner, 3), ElementsAre("a", "c", "a"));

    // This bank shares no id with the record and was not initialized, so a question has to be
    // drawn. With one question in it the result is certain, and the same holds for the unknown id
    // below.
    const Ref<QuestionData> other = Bank({"x"});
    EXPECT_THAT(Play(*other, 1), ElementsAre("x"));
    EXPECT_EQ(other->GetQuestionById("nothing").id, "x");
    EXPECT_EQ(thinner->GetQuestionById("a").id, "a");
}

TEST_F(QuestionDataTest, MigratesTheLegacyPlayCountsMostPlayedFirst) {
    const Ref<QuestionData> bank = Bank({"c", "a", "b", "d"});
    PlayerData legacy;
    // Of these, "gone" is dropped because the bank lacks it, c because it has no plays, and a is
    // entered once although it is listed twice. b and d tie at one play and keep their order.
    legacy.questionsTracking = {{"b", 1, true},    {"a", 3, true}, {"c", 0, true},
                                {"gone", 9, true}, {"a", 5, true}, {"d", 1, true}};
    legacy.questionCounter = 12;
    for (int run = 0; run < 2; ++run) { // A migration that is cut short runs again.
        save->UpgradeFromOldSave(*bank, legacy);
        EXPECT_THAT(save->OrderedQuestions(), ElementsAre("a", "b", "d"));
        EXPECT_EQ(save->NumberOfQuestionStarted(), 5);
        // Five questions started over three recorded ids: (5 - 1) % 3 = 1, so b was the last one.
        EXPECT_EQ(save->LastQuestionIndex(), 4 % 3);
        EXPECT_EQ(save->NumberOfQuestionCompleted(), 12);
    }
    // Loading the record afresh shows that the migration was stored. c was not played before, so
    // it is still waiting as new.
    bank->InitializeQuestions(*QuestionSave::CreateAndLoad(QuestionSave::recordName));
    EXPECT_EQ(bank->QuestionNotPlayeds().size(), 1u);
    EXPECT_EQ(bank->QuestionNotPlayeds()[0]->id, "c");

    // A legacy save without any plays leaves no last question, which is -1, and replaces the
    // position set before.
    save->UpgradeFromOldSave(*bank, PlayerData());
    EXPECT_EQ(save->LastQuestionIndex(), -1);
}

TEST_F(QuestionDataTest, BringsAForeignRecordBackIntoRange) {
    // The record is put into the data files directly, in the hex text that saves are stored in,
    // because the save's own methods would not produce these negative numbers.
    host.DataFiles().Replace(
        "00440065006600610075006c0074005100750065007300740069006f006e0053006100760065.vorlasave",
        ConvertAsciiToHex(R"({"lastQuestionIndex": -9, "numberOfQuestionStarted": -4, "orderedQuestions": ["b"]})"));
    save = QuestionSave::CreateAndLoad(QuestionSave::recordName);
    // -1 is the lowest valid index and means that nothing has been played; the started count stops
    // at 0.
    EXPECT_EQ(save->LastQuestionIndex(), -1);
    EXPECT_EQ(save->NumberOfQuestionStarted(), 0);
    const Ref<QuestionData> bank = Bank({"a", "b"});
    bank->InitializeQuestions(*save);
    // a is not in the record and comes first, then b and a are replayed.
    EXPECT_THAT(Play(*bank, 3), ElementsAre("a", "b", "a"));
}

TEST_F(QuestionDataTest, TheLoaderTakesTheCurrentLocalesBank) {
    const Handle<QuestionsLoader> loader = QuestionsLoader::Instance();
    // -1 means that no bank is chosen until Initialize has run.
    EXPECT_EQ(loader->InitializeWithQuestionDataIndex(), -1);
    loader->Initialize();
    EXPECT_EQ(loader->InitializeWithQuestionDataIndex(), 0);
    EXPECT_EQ(loader->GetQuestionData(), Assets::Load<QuestionData>("questions/en"));
    loader->InitializeQuestions(*save);
    loader->DebugNextQuestion(*save);
    // The debug step hands out a question like normal play: the first of the bank is recorded in
    // the save.
    EXPECT_THAT(save->OrderedQuestions(), ElementsAre("0000"));
}

} // namespace
} // namespace topsix
