/*
 * Runs the takeover of the legacy profile into the player's record and checks what arrives from
 * whole, damaged, absent and half-finished input. A test puts legacy files into the data folder,
 * lets Migrate run the migration with one extra upgrade, and then reads the player's record, the
 * legacy profile and the texts collected in `handed`. Two marks steer a run: the binaryToJsonKey
 * preference decides whether the binary or the JSON file is read, and SaveVersion2 keeps a later
 * run from taking anything again. Restart stands for the next start of the game and shows which
 * state reached storage.
 */
#include "match/legacy/SaveMigration.h"

#include "engine/assets/Describe.h"
#include "engine/core/RunPreferences.h"
#include "framework/core/saves/HexText.h"
#include "framework/core/saves/SaveUtility.h"
#include "match/legacy/PlayerData.h"
#include "match/legacy/PlayerDataToSave.h"
#include "match/questions/QuestionSave.h"
#include "match/questions/QuestionsLoader.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/collections/skins/SkinManager.h"
#include "support/Folders.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace topsix {
namespace {

using testing::ElementsAre;

// Gives each test the data folder and a list of the profiles handed over. The list belongs to the
// fixture and not to the running game, so it survives Restart and counts handovers across several
// starts.
class SaveMigrationTest : public GameTest {
protected:
    static constexpr const char* playerFile = "DefaultPlayerSave";

    // Copies the binary sample from the source tree to the name under which the profile looks for
    // it. value() throws if the sample cannot be read, so a test does not go on without its input.
    void PutFixture() {
        files.Replace(PlayerData::binaryFile,
                      platform::Files(SourcePath("tests/match/legacy")).Read("player.sav").value());
    }

    /// Runs the migration with one further record, which notes the profile that it was handed.
    void Migrate(const std::function<void()>& otherRecord = [] {}) {
        // The text is stored before otherRecord runs, so a handover is counted even when that
        // callback throws. Keeping it as JSON lets two runs be compared as plain strings.
        const SaveMigration::Upgrade upgrades[] = {[&](const PlayerData& playerData) {
            handed.push_back(WriteValue(PlayerDataToSave::From(playerData)).ToJson());
            otherRecord();
        }};
        SaveMigration::Run(Player(), Profile(), upgrades);
    }

    static PlayerData& Profile() { return *PlayerData::Instance(); }

    platform::Files& files = host.DataFiles();
    std::vector<std::string> handed;
};

TEST_F(SaveMigrationTest, TakesOverTheBinaryProfile) {
    PutFixture();
    Migrate();
    EXPECT_TRUE(Player().SaveVersion2());
    EXPECT_EQ(Player().PlayerName(), "Zoë");
    EXPECT_EQ(Player().Currency(), 1234);
    EXPECT_EQ(Player().Key(), 2);
    EXPECT_EQ(Player().TournamentNum(), 3);
    EXPECT_EQ(Player().SeriesNum(), 9);
    EXPECT_EQ(Player().NextRandomSkinPrice(), 400);
    EXPECT_FALSE(Player().Vibration());
    EXPECT_TRUE(Player().RatingPopupDisplayed());
    EXPECT_EQ(Player().SessionCount(), 0);

    // What the questions and the collections are handed.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(Profile().questionsTracking.size(), 3u);
    EXPECT_EQ(Profile().questionCounter, 4);
    EXPECT_THAT(Profile().ownedSkins, ElementsAre(true, false, true));
    EXPECT_EQ(Profile().equippedSkin, 2);
    EXPECT_EQ(Profile().equippedScenery, 1);
    EXPECT_THAT(Profile().ownedPieces, ElementsAre(2, 1));

    // The binary file has been taken over once and for all, and the next start leaves the legacy files alone.
    EXPECT_TRUE(files.Exists(PlayerData::jsonFile));
    EXPECT_EQ(RunPreferences().GetString(PlayerData::binaryToJsonKey), "True");
    // With the JSON file gone, the values after the restart have to come from the player's own
    // record. The file staying absent shows that this start wrote no legacy file either.
    files.Remove(PlayerData::jsonFile);
    Restart();
    Migrate();
    EXPECT_TRUE(Player().SaveVersion2());
    EXPECT_EQ(Player().Currency(), 1234);
    EXPECT_TRUE(handed.size() == 1 && !files.Exists(PlayerData::jsonFile));
}

TEST_F(SaveMigrationTest, HandsTheFixtureToTheQuestionsAndTheShippedCollections) {
    PutFixture();
    Build("components: [QuestionsLoader, SkinManager: {skinLibraries: [skins/SkinLibrary]}, "
          "SceneryManager: {sceneryLibrary: sceneries/SceneryLibrary}, PuzzleManager: {puzzleLibrary: "
          "puzzles/PuzzleLibrary}]");
    // The loader and the three collections are set up before the migration runs, because the
    // game's own upgrades hand their parts to these instances.
    QuestionsLoader::Instance()->Initialize();
    SkinManager::Instance()->Initialize();
    SceneryManager::Instance()->Initialize();
    PuzzleManager::Instance()->Initialize();
    const Ref<QuestionSave> questions = QuestionSave::CreateAndLoad(QuestionSave::recordName);
    SaveMigration::Run(Player(), Profile(), SaveMigration::GameUpgrades(*questions));

    EXPECT_THAT(questions->OrderedQuestions(), ElementsAre("0000", "0001"));
    EXPECT_EQ(questions->NumberOfQuestionStarted(), 4);
    std::vector<int> owned, equipped;
    for (const Ref<Skin>& skin : SkinManager::Instance()->GetSkinLibrary()->elements) {
        // Everyone owns the skins of the VIP offer.
        if (skin->IsOwned() && skin->SkinType() != SkinTypes::Vip)
            owned.push_back(skin->OldId());
        if (skin->IsEquipped())
            equipped.push_back(skin->OldId());
    }
    // The legacy flags true, false, true are positions: they arrive as the old ids 0 and 2.
    EXPECT_THAT(owned, ElementsAre(0, 2));
    EXPECT_THAT(equipped, ElementsAre(2));
    std::vector<int> sceneries;
    for (const Ref<SceneryLibraryElement>& scenery : SceneryManager::Instance()->GetSceneryLibrary()->elements)
        if (scenery->IsEquipped())
            sceneries.push_back(scenery->OldId());
    EXPECT_THAT(sceneries, ElementsAre(1));
    // Puzzles without pieces are left out, so the check does not depend on how many the library
    // ships. The legacy counts 2 and 1 become the pairs (0, 2) and (1, 1).
    std::vector<std::pair<int, int>> pieces;
    for (const Ref<PuzzleElement>& puzzle : PuzzleManager::Instance()->GetPuzzleLibrary()->elements)
        if (puzzle->NumberOfPieceUnlocked() > 0)
            pieces.emplace_back(puzzle->OldId(), puzzle->NumberOfPieceUnlocked());
    EXPECT_THAT(pieces, ElementsAre(testing::Pair(0, 2), testing::Pair(1, 1)));
}

TEST_F(SaveMigrationTest, WritesTheVersionLastAndRunsAgainWithTheSameResultWhenCutShort) {
    PutFixture();
    const Ref<QuestionSave> questions = QuestionSave::CreateAndLoad(QuestionSave::recordName);
    const std::string questionFile = ConvertAsciiToHex(QuestionSave::recordName) + ".vorlasave";
    const std::string playerRecordFile = ConvertAsciiToHex(playerFile) + ".vorlasave";
    // The other record is slow to reach the disk, and the process ends while the player's record is written.
    bool othersWereThere = false;
    // The hook runs before each file step. Delaying the question file by 100 ms gives the player's
    // record the chance to overtake it: if the migration did not wait for the other records, the
    // flag would stay false. The throw then keeps the version mark from being stored.
    files.beforeStep = [&](platform::Files::Step step, std::string_view name) {
        if (step != platform::Files::Step::Create)
            return;
        if (name == questionFile)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (name == playerRecordFile) {
            othersWereThere = files.Exists(questionFile);
            throw platform::FileError("the process ends");
        }
    };
    Migrate([&] {
        questions->IncrementNumberOfQuestionStarted(1);
        questions->Save();
    });
    // The hook writes to a local variable, and the error arises while the file is written, so the
    // writes have to be finished before either is checked.
    SaveUtility::FinishWrites();
    EXPECT_THAT(TakeErrors(), ElementsAre("Error writing the file \"DefaultPlayerSave\""));
    EXPECT_TRUE(othersWereThere);
    // Left in place, the hook would make the player's record fail again in the second run.
    files.beforeStep = {};
    Restart();
    EXPECT_FALSE(Player().SaveVersion2());

    Migrate();
    EXPECT_TRUE(Player().SaveVersion2());
    EXPECT_EQ(Player().Currency(), 1234);
    // The first run never stored its mark, so the second hands the profile over again. Equal texts
    // show that the interrupted run left the legacy values unchanged.
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0], handed[1]);
    Restart();
    EXPECT_TRUE(Player().SaveVersion2());
}

// An exception from one upgrade is reported as an error but does not hold back the version mark.
// Otherwise each start would migrate again and overwrite what was won since.
TEST_F(SaveMigrationTest, GoesOnPastARecordThatCannotTakeItsPart) {
    PutFixture();
    Migrate([] { throw std::runtime_error("no question bank"); });
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no question bank")));
    EXPECT_TRUE(Player().SaveVersion2());
    EXPECT_EQ(Player().Currency(), 1234);

    // What the player wins from now on is not taken back by a migration at the next start.
    Player().IncrementCurrency(100);
    Player().Save();
    Restart();
    Migrate();
    // 1234 taken over plus 100 won gives 1334; a second takeover would have put 1234 back.
    EXPECT_EQ(Player().Currency(), 1334);
    EXPECT_EQ(handed.size(), 1u);
}

// Finding no legacy file also counts as a finished migration: both marks are set and a JSON file
// is written, but the upgrades are not called, since there is no profile to hand them.
TEST_F(SaveMigrationTest, FindsNothingToTakeOverInAFreshInstallation) {
    Migrate();
    EXPECT_TRUE(WasLogged("Save file not found in "));
    EXPECT_TRUE(Player().SaveVersion2());
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(Player().PlayerNameDefined());
    EXPECT_TRUE(files.Exists(PlayerData::jsonFile));
    EXPECT_TRUE(RunPreferences().Has(PlayerData::binaryToJsonKey));
    Restart();
    EXPECT_TRUE(Player().SaveVersion2());
}

TEST_F(SaveMigrationTest, StartsAfreshFromADamagedOrOversizedBinaryFile) {
    const std::string fixture = platform::Files(SourcePath("tests/match/legacy")).Read("player.sav").value();
    // The first content breaks off halfway. The second begins with the intact sample and is
    // refused for its length alone, 300,000 bytes over.
    const std::pair<std::string, const char*> cases[] = {
        {fixture.substr(0, fixture.size() / 2), "player.sav cannot be read"},
        {fixture + std::string(300'000, '\0'), "larger than any"}};
    for (const auto& [content, reason] : cases) {
        Restart([&] {
            // The first pass sets this preference. If it stayed, the second pass would look for
            // the JSON file and never open the binary one.
            RunPreferences().Delete(PlayerData::binaryToJsonKey);
            files.Replace(PlayerData::binaryFile, content);
        });
        // Takes back the version mark of the pass before, which would otherwise stop Migrate
        // before it reads the file.
        Player().DebugReset();
        Migrate();
        EXPECT_TRUE(WasLogged(reason));
        EXPECT_TRUE(handed.empty() && Player().SaveVersion2());
        EXPECT_EQ(Player().Currency(), 0);
    }
}

TEST_F(SaveMigrationTest, ReadsTheJsonFileOnceTheBinaryOneIsTakenOver) {
    RunPreferences().SetString(PlayerData::binaryToJsonKey, "True");
    // A placeholder name, keys beyond the chest's three, a price of 0, a member unknown and one of the wrong kind;
    // and no vibration, which then arrives as a fresh record has it.
    files.Replace(PlayerData::jsonFile, R"({"p1Name": "Guest 2533", "isGdprSet": true, "keys": 7, "randomSkinPrice": 0,
                                            "later": [1, 2], "currency": "many", "chestCounter": 4})");
    Migrate();
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_FALSE(Player().PlayerNameDefined());
    // A bad member costs only itself: 7 keys are cut to 3, the price of 0 becomes 200, the
    // currency that is no number stays 0, and the chest counter after it is still read as 4.
    EXPECT_EQ(Player().Key(), 3);
    EXPECT_EQ(Player().NextRandomSkinPrice(), 200);
    EXPECT_EQ(Player().Currency(), 0);
    EXPECT_EQ(Player().ChestCounter(), 4);
    EXPECT_FALSE(Player().Vibration());
    EXPECT_TRUE(Player().IsGdprSet());
}

TEST_F(SaveMigrationTest, TakesNothingFromAMissingOrDamagedJsonFile) {
    RunPreferences().SetString(PlayerData::binaryToJsonKey, "True");
    Migrate();
    EXPECT_TRUE(handed.empty());
    // Once the binary file counts as taken over, an absent JSON file is not created, unlike in a
    // fresh installation.
    EXPECT_FALSE(files.Exists(PlayerData::jsonFile));

    // An object that breaks off, an empty file, and valid JSON whose root is an array: each is
    // reported as the same read error, and the version mark is still set.
    for (const char* damaged : {"{\"currency\": 5", "", "[1]"}) {
        Restart([&] { files.Replace(PlayerData::jsonFile, damaged); });
        Player().DebugReset();
        Migrate();
        EXPECT_THAT(TakeErrors(), ElementsAre("Error reading the file \"playerjson.sav\"")) << damaged;
        EXPECT_TRUE(handed.empty() && Player().SaveVersion2());
    }
}

TEST_F(SaveMigrationTest, KeepsReadingTheBinaryFileWhileTheJsonOneCannotBeWritten) {
    PutFixture();
    // The prefix match also refuses a file whose name merely begins with that of the JSON file.
    files.beforeStep = [](platform::Files::Step step, std::string_view name) {
        if (step == platform::Files::Step::Create && name.starts_with(PlayerData::jsonFile))
            throw platform::FileError("no space left on device");
    };
    Profile().Load();
    EXPECT_THAT(TakeErrors(), ElementsAre("Error writing the file \"playerjson.sav\""));
    EXPECT_EQ(Profile().currency, 1234);
    // The preference may be set only after the JSON file is written. Set too early, it would send
    // the next start to a file that does not exist, and the profile, still whole in the binary
    // file, would be lost to the player.
    EXPECT_FALSE(RunPreferences().Has(PlayerData::binaryToJsonKey));
}

} // namespace
} // namespace topsix
