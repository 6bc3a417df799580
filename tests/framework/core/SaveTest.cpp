/*
 * Checks that records reach the disk as hexadecimal text, come back unchanged and survive failures
 * at any step of writing. Save takes a snapshot at once and leaves the writing to another thread,
 * so a test calls FinishWrites, or an operation that waits by itself, before it looks at the
 * folder. The fixture works with two views of the same folder: files is used by the program and
 * can be made to fail or slow down through its beforeStep hook, while disk looks at the result
 * without that hook.
 */
#include "framework/core/saves/SaveData.h"

#include "engine/assets/Describe.h"
#include "framework/core/saves/HexText.h"
#include "framework/core/saves/SaveUtility.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <semaphore>
#include <thread>

namespace topsix {

struct SampleSave : SaveData<SampleSave> {
    int a = 0;
    std::string name = "nobody";
    platform::Ticks at = -1;

    REFLECT(SampleSave, SaveData, FIELDS(a, name, at))
};

struct Fragile {
    bool broken = false;
};

// Makes serialization fail on demand, which no built-in field type would do.
template <>
struct Codec<Fragile> {
    static void Read(Fragile&, const Node&, Reader&) {}
    static Node Write(Fragile value) { return value.broken ? throw std::runtime_error("broken") : Node(); }
};

struct FragileSave : SaveData<FragileSave> {
    Fragile part;

    REFLECT(FragileSave, SaveData, FIELDS(part))
};

namespace {

using Step = platform::Files::Step;
using testing::ElementsAre;

class SaveTest : public FrameworkTest {
protected:
    // The record's name "A" as one UTF-16 unit in hexadecimal, followed by the extension.
    static constexpr const char* file = "0041.vorlasave";

    SaveTest() {
        AddTypes<SampleSave, FragileSave>();
        // Clears the folder, so that no record from an earlier test is found.
        SaveUtility::ResetAllSaves();
    }

    void Save(int a) {
        record->a = a;
        record->Save();
    }
    /// Straight from the disk, without waiting for writes.
    int StoredA() {
        return static_cast<int>(Node::ParseJson(ConvertHexToAscii(disk.Read(file).value()))["a"].AsNumber());
    }
    // The hook runs before the step, so the failing step itself never takes place. It replaces any
    // hook set earlier and stays until it is reset.
    void FailAt(Step failing) {
        files.beforeStep = [failing](Step step, std::string_view) {
            if (step == failing)
                throw platform::FileError("no space left on device");
        };
    }
    // Stretches each step by 3 ms, so that a write is still under way when the test makes its next
    // call.
    void SlowDown() {
        files.beforeStep = [](Step, std::string_view) { std::this_thread::sleep_for(std::chrono::milliseconds(3)); };
    }

    platform::Files& files = host.DataFiles();
    // Initialized from files, which must therefore be declared above it.
    const platform::Files disk{files.Folder()};
    Ref<SampleSave> record = SampleSave::Create("A");
};

TEST_F(SaveTest, WritesUtf16UnitsAsHexadecimalAndReadsThemBack) {
    record = SampleSave::Create("A😀");
    record->name = "é😀";
    // Beyond 2^53, where a double can no longer hold every whole number: read as one, the final 1
    // would be lost.
    record->at = 639'159'120'000'000'001;
    Save(1);
    // Starts a new run, so the values below can come only from the disk.
    Restart();

    // The emoji lies outside the 16-bit range and takes two units, d83d and de00, in the file name
    // as well as in the text.
    EXPECT_EQ(disk.Read("0041d83dde00.vorlasave"),
              "007b002200610022003a0031002c"                                             // {"a":1,
              "0022006e0061006d00650022003a002200e9d83dde000022002c"                     // "name":"é😀",
              "0022006100740022003a"                                                     // "at":
              "003600330039003100350039003100320030003000300030003000300030003000300031" // the ticks
              "007d");
    const auto loaded = SampleSave::CreateAndLoad("A😀");
    EXPECT_EQ(loaded->name, record->name);
    EXPECT_EQ(loaded->at, record->at);
}

TEST_F(SaveTest, LoadingSetsOnlyWhatTheFileNames) {
    record->name = "kept";
    // No file exists yet, so this leaves the record as it is.
    record->Load();
    std::string hex = ConvertAsciiToHex(R"({"unknown":[1],"a":7})");
    // Upper-case digits must be read as well, though the writer uses lower case.
    std::ranges::transform(hex, hex.begin(), ::toupper);
    disk.Replace(file, hex);
    record->Load();
    EXPECT_EQ(record->a, 7);
    EXPECT_EQ(record->name, "kept");
}

TEST_F(SaveTest, AnUnreadableFileChangesNothingAndIsKeptAside) {
    int number = 0;
    // In turn: nothing, a cut-off unit, two wrong digits, JSON that breaks off, JSON that is no
    // object, and a field of the wrong type. The last one has a valid a = 5 before the bad field,
    // and even that must not get into the record.
    for (const std::string& content :
         {std::string(), std::string("007b0"), std::string("007b007x"), std::string("007b+07d"),
          ConvertAsciiToHex(R"({"a":5,)"), ConvertAsciiToHex("[5]"), ConvertAsciiToHex(R"({"a":5,"at":{}})")}) {
        SCOPED_TRACE(content);
        disk.Replace(file, content);
        record->a = 1;
        record->Load();
        EXPECT_THAT(TakeErrors(), ElementsAre("Error reading the file \"A\""));
        EXPECT_EQ(record->a, 1);

        Save(2);
        SaveUtility::FinishWrites();
        EXPECT_EQ(StoredA(), 2);
        // Each bad file keeps its content under the next free number, so the save that follows
        // destroys nothing.
        EXPECT_EQ(disk.Read(fmt::format("{}.unreadable{}", file, ++number)), content);
    }
}

TEST_F(SaveTest, AFileThatCouldNotBeOpenedIsNotOverwrittenUntilItIsAside) {
    Save(1);
    SaveUtility::FinishWrites();
    const auto original = disk.Read(file);
    FailAt(Step::Read);
    record->Load();
    // The unread file has to be renamed before a new one may take its place. As that fails too,
    // the save is given up instead of replacing a record that may be perfectly good.
    FailAt(Step::Rename);
    Save(2);
    SaveUtility::FinishWrites();
    EXPECT_THAT(TakeErrors(), ElementsAre("Error reading the file \"A\"", "Error writing the file \"A\""));

    files.beforeStep = nullptr;
    Save(3);
    SaveUtility::FinishWrites();
    // Once renaming works again, the first file is set aside intact and the new record takes its
    // name.
    EXPECT_EQ(disk.Read(std::string(file) + ".unreadable1"), original);
    EXPECT_EQ(StoredA(), 3);
}

TEST_F(SaveTest, AFailureAtAnyStepLeavesAWholeRecordAndLetsTheNextSaveThrough) {
    for (const Step step : {Step::Create, Step::Write, Step::Sync, Step::Rename, Step::SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(step));
        Save(1);
        SaveUtility::FinishWrites();
        FailAt(step);
        Save(2);
        SaveUtility::FinishWrites();
        files.beforeStep = nullptr;
        EXPECT_THAT(TakeErrors(), ElementsAre("Error writing the file \"A\""));
        // Syncing the folder comes after the rename, when the new record is already in place; a
        // failure before that leaves the old one.
        EXPECT_EQ(StoredA(), step == Step::SyncFolder ? 2 : 1);
        // No temporary file may stay behind, whichever step failed.
        EXPECT_THAT(disk.List(), ElementsAre(file));
    }
    FailAt(Step::Remove);
    record->Delete();
    EXPECT_THAT(TakeErrors(), ElementsAre("Error deletion the file \"A\""));
    // The 2 is left from the last round of the loop, in which the rename had succeeded.
    EXPECT_EQ(StoredA(), 2);
}

TEST_F(SaveTest, ARealFullDiskOrAForbiddenFolderKeepsTheOldRecord) {
    namespace fs = std::filesystem;
    const fs::path folder = files.Folder();
    // What the system says, and how to bring it about; that returns the way back.
    const std::pair<const char*, std::function<std::function<void()>()>> failures[] = {
        // Whatever is written to this device fails as on a full disk.
        {"No space left on device",
         [&] {
             // The record is first written under this temporary name, so the link leads the write
             // to the device.
             fs::create_symlink("/dev/full", folder / (std::string(file) + ".new"));
             return [] {};
         }},
        {"Permission denied",
         [&] {
             // The superuser may write anywhere, so it becomes nobody for a while.
             if (geteuid() == 0 && seteuid(65534) == 0)
                 return std::function<void()>([] { EXPECT_EQ(seteuid(0), 0); });
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
             return std::function<void()>([folder] { fs::permissions(folder, fs::perms::owner_all); });
         }},
    };
    for (const auto& [reason, fail] : failures) {
        SCOPED_TRACE(reason);
        Save(1);
        SaveUtility::FinishWrites();
        // Brings the failure about and keeps the way back, which has to run before the folder is
        // inspected below.
        const std::function<void()> mend = fail();
        Save(2);
        SaveUtility::FinishWrites();
        mend();
        EXPECT_THAT(TakeErrors(), ElementsAre("Error writing the file \"A\""));
        EXPECT_TRUE(WasLogged(reason));
        EXPECT_EQ(StoredA(), 1);
        EXPECT_THAT(disk.List(), ElementsAre(file));
    }
}

TEST_F(SaveTest, AFailedSerializationDoesNotBlockLaterSaves) {
    const auto fragile = FragileSave::Create("A");
    fragile->part.broken = true;
    fragile->Save();
    // Mended right after the call, yet the save still fails: the value is read during Save and not
    // later by the writer.
    fragile->part.broken = false;
    SaveUtility::FinishWrites();
    EXPECT_THAT(TakeErrors(), ElementsAre("Error writing the file \"A\""));
    // Serialization failed before anything was written, so not even an empty file appears.
    EXPECT_FALSE(disk.Exists(file));
    fragile->Save();
    SaveUtility::FinishWrites();
    EXPECT_TRUE(disk.Exists(file));
}

TEST_F(SaveTest, RequestsDuringAWriteBecomeOneWriteOfTheNewestSnapshot) {
    std::binary_semaphore begun(0), mayGoOn(0);
    std::atomic<int> writes = 0;
    files.beforeStep = [&](Step step, std::string_view) {
        // Only the first write step stops here, which holds that write open until the test lets it
        // go. The counter is atomic because the writer thread raises it.
        if (step == Step::Write && ++writes == 1) {
            begun.release();
            mayGoOn.acquire();
        }
    };
    Save(1);
    // Without this wait the next saves could be merged with the first one, and a single write
    // would be seen.
    begun.acquire();
    Save(2);
    Save(3);
    // Changed without a Save, so it must not reach the disk; the stored value is the 3 of the last
    // snapshot.
    record->a = 4;
    mayGoOn.release();
    SaveUtility::FinishWrites();
    // The hook refers to locals of this test and has to be gone before they are.
    files.beforeStep = nullptr;
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(StoredA(), 3);
}

TEST_F(SaveTest, PausingAndQuittingFinishTheWrites) {
    SlowDown();
    Save(1);
    Save(2);
    Send(platform::LifeEvent::Pause);
    // Read without FinishWrites: the pause itself must have waited, since the system may end a
    // paused program at any time.
    EXPECT_EQ(StoredA(), 2);
    Save(3);
    // While paused, Save returns only once the record is on disk.
    EXPECT_EQ(StoredA(), 3);
    Send(platform::LifeEvent::Resume);
    Save(4);
    App().Quit();
    EXPECT_EQ(StoredA(), 4);
}

TEST_F(SaveTest, LoadDeleteAndResetComeAfterEarlierSaves) {
    SlowDown();
    Save(1);
    // Loading waits for the save before it; otherwise it would find no file and give the default
    // 0.
    EXPECT_EQ(SampleSave::CreateAndLoad("A")->a, 1);
    Save(2);
    record->Delete();
    // Lets any write still queued come to its end, to show that the deleted file does not come
    // back.
    SaveUtility::FinishWrites();
    EXPECT_FALSE(disk.Exists(file));

    // The reset goes by the extension anywhere in the name, so the .bak file goes too, and it does
    // not enter subfolders.
    for (const char* name : {"x.vorlasave.bak", "notes.txt", "old/y.vorlasave"})
        disk.Replace(name, "");
    Save(3);
    SaveUtility::ResetAllSaves();
    SaveUtility::FinishWrites();
    EXPECT_THAT(disk.List("", true), ElementsAre("notes.txt", "old/y.vorlasave"));
}

TEST_F(SaveTest, ADuplicateHasItsOwnFileAndAResetGivesTheDefaults) {
    record->a = 5;
    // The copy carries a = 5 under its own name, so resetting the original leaves it alone.
    SampleSave::Duplicate(*record, "B")->Save();
    record->DebugReset();
    EXPECT_EQ(record->a, 0);
    EXPECT_EQ(SampleSave::CreateAndLoad("B")->a, 5);
    EXPECT_FALSE(disk.Exists(file));
}

TEST_F(SaveTest, RecordsMayChangeWhileTheWriterThreadsRun) {
    SlowDown();
    const Ref<SampleSave> records[] = {record, SampleSave::Create("B"), SampleSave::Create("C")};
    for (int i = 1; i <= 300; ++i) {
        for (const auto& each : records) {
            each->a = i;
            // A string that grows with each round gets new memory now and then; a writer still
            // reading the live record would give a torn text or crash.
            each->name.assign(i, 'x');
            each->Save();
        }
        // At rounds 50, 150 and 250 the load follows a save of the same record, so it must bring
        // back the values just set.
        if (i % 100 == 50)
            records[1]->Load();
        Frames();
    }
    Restart();
    for (const char* name : {"A", "B", "C"}) {
        const auto loaded = SampleSave::CreateAndLoad(name);
        EXPECT_EQ(loaded->a, 300);
        EXPECT_EQ(loaded->name.size(), 300u);
    }
}

} // namespace
} // namespace topsix
