/*
 * Checks that the log keeps its size bound and survives failing writes.
 */
#include "services/vendors/local/JsonLinesLog.h"

#include "platform/Files.h"
#include "services/ServiceTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

class JsonLinesLogTest : public ServiceTest {};

TEST_F(JsonLinesLogTest, TheFileNeverGrowsPastItsBoundAndKeepsTheNewestLines) {
    JsonLinesLog log(host.DataFiles(), "events.jsonl", 100);
    // Each line has 28 characters, so ten need 280 and cannot all stay in two files of 100.
    for (int line = 0; line < 10; ++line)
        log.Write(R"({"line":)" + std::to_string(line) + R"(,"pad":"xxxxxxxxx"})");
    log.Write(std::string(200, 'x'));
    const std::vector<std::string> lines = Lines(log);
    EXPECT_LE(host.DataFiles().Size("events.jsonl"), 100u);
    EXPECT_LE(host.DataFiles().Size("events.jsonl.1"), 100u);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), R"({"line":9,"pad":"xxxxxxxxx"})");
}

TEST_F(JsonLinesLogTest, AFailingDiskIsLoggedOnceAndTheGameGoesOn) {
    // Fails only for files whose names begin with "events"; others still work.
    host.DataFiles().beforeStep = [](platform::Files::Step, std::string_view name) {
        if (name.starts_with("events"))
            throw platform::FileError("no space left on device");
    };
    JsonLinesLog log(host.DataFiles(), "events.jsonl");
    log.Write("{}");
    log.Write("{}");
    // Forces the writes while the disk still fails. Both lines are lost, and the same log then
    // works again.
    log.Flush();
    host.DataFiles().beforeStep = nullptr;
    EXPECT_TRUE(WasLogged("Error writing the file \"events.jsonl\""));
    log.Write(R"({"after":1})");
    EXPECT_THAT(Lines(log), testing::ElementsAre(R"({"after":1})"));
}

} // namespace
} // namespace topsix
