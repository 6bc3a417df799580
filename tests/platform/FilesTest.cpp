/*
 * Runs Files against a real temporary folder: plain use first, then failures injected through the
 * beforeStep hook, then leftovers and names it must refuse. A second Files on the same folder does
 * the failing, while the fixture's own instance sets up the old content and reads back what
 * survived.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

namespace topsix::platform {
namespace {

using Step = Files::Step;
using Names = std::vector<std::string>;

struct FilesTest : testing::Test {
    // Declared before files, which takes its path while the members are being initialised.
    TemporaryFolder folder;
    Files files{folder.Path()};
};

TEST_F(FilesTest, WritesReadsListsRenamesAndRemoves) {
    // The null byte in the middle shows that content goes by length and not by terminator.
    const std::string large = std::string(200'000, 'x') + '\0' + "end";
    files.Replace("deep/er/large", large);
    files.Append("log", "one");
    files.Append("log", "two");
    EXPECT_EQ(files.Read("deep/er/large"), large);
    EXPECT_EQ(files.Size("log"), 6u);
    EXPECT_EQ(files.List(), Names{"log"});
    EXPECT_EQ(files.List("", true), (Names{"deep/er/large", "log"}));
    EXPECT_EQ(files.List("missing"), Names{});

    files.Rename("log", "old");
    EXPECT_EQ(files.Read("old"), "onetwo");
    files.Remove("old");
    // Removing a file that is already gone must not throw.
    files.Remove("old");
    EXPECT_EQ(files.Read("old"), std::nullopt);
}

TEST_F(FilesTest, ReplaceLeavesTheOldOrTheNewContentWhereverItFails) {
    for (const Step failing : {Step::Create, Step::Write, Step::Sync, Step::Rename, Step::SyncFolder}) {
        files.Replace("save", "old");
        Files faulty(folder.Path());
        faulty.beforeStep = [&](Step step, std::string_view) {
            if (step == failing)
                throw FileError("disk full");
        };
        EXPECT_THROW(faulty.Replace("save", "new"), FileError);
        // SyncFolder comes after the rename, so a failure there finds the new content already in
        // place.
        EXPECT_EQ(files.Read("save"), failing == Step::SyncFolder ? "new" : "old");
        EXPECT_EQ(files.List(), Names{"save"});
    }
}

TEST_F(FilesTest, WhatAKilledReplaceLeftBehindDoesNotReachTheFile) {
    // Longer than "short", so a leftover written over but not cut would show its tail.
    files.Append("save.new", "a longer half-written save");
    files.Replace("save", "short");
    EXPECT_EQ(files.Read("save"), "short");
}

TEST_F(FilesTest, RefusesNamesThatLeadOutAndReportsRealFailures) {
    // The length 3 keeps the null byte, where a bare literal would end at "a".
    for (const std::string& name : Names{"../x", "a/../../x", "/etc/hostname", std::string("a\0b", 3)})
        EXPECT_THROW(files.Read(name), FileError) << name;

    files.Replace("folder/file", "");
    EXPECT_THROW(files.Read("folder"), FileError);
    EXPECT_THROW(files.Replace("folder/file/below", ""), FileError);
    EXPECT_THROW(files.Rename("missing", "other"), FileError);
}

} // namespace
} // namespace topsix::platform
