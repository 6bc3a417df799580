/*
 * Checks that FileAddress and PathOfFileAddress undo each other, and that other spellings give no
 * path.
 */
#include "platform/PageAddress.h"

#include <gtest/gtest.h>

namespace topsix::platform {
namespace {

TEST(PageAddressTest, AFileAddressEscapesAllButPlainCharactersAndReadsBack) {
    const std::string path = "/home/a b/100%/é;$(id)&x#y?.html";
    const std::string address = FileAddress(path);
    EXPECT_EQ(address, "file:///home/a%20b/100%25/%C3%A9%3B%24%28id%29%26x%23y%3F.html");
    EXPECT_EQ(PathOfFileAddress(address), path);
}

TEST(PageAddressTest, OnlyAddressesWrittenAsFileAddressesGiveAPath) {
    // Even %41 is refused: it spells a plain A, which FileAddress would not escape. So are a
    // cut-off escape and a null byte.
    for (const char* address : {"https://example.org/a.html", "file://relative/a.html", "file:///a b.html",
                                "file:///a%2", "file:///a%41.html", "file:///a%00.html", "file:///a;rm.html"})
        EXPECT_FALSE(PathOfFileAddress(address)) << address;
}

} // namespace
} // namespace topsix::platform
