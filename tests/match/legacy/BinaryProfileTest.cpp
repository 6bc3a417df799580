/*
 * Checks the reader and writer of the player's profile in the binary format: on a fixture file, on
 * a profile written and read back, and on streams that are damaged or composed by hand. The reader
 * has three outcomes, which the tests keep apart: a profile, an empty optional for a stream of
 * another class, and nrbf::FormatError for bytes that do not hold together. The handmade streams
 * come from a small writer whose calls chain, each appending its bytes, so the order of the calls
 * is the order of the records.
 */
#include "engine/assets/Describe.h"
#include "match/legacy/NrbfStream.h"
#include "match/legacy/PlayerDataToSave.h"
#include "platform/Files.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <chrono>

namespace topsix {
namespace {

using testing::ElementsAre;
using testing::Pair;

// value() throws if the file could not be read, so a missing fixture fails the test there and does
// not pass for an empty stream.
std::string Fixture() {
    return platform::Files(SourcePath("tests/match/legacy")).Read("player.sav").value();
}

/// Writes small streams of the binary format by hand, to say what a hostile one holds.
struct StreamWriter {
    std::string bytes;

    StreamWriter& Byte(int value) {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    // Lowest byte first: 0x7FFFFFFF becomes FF FF FF 7F, and -1 becomes four times FF.
    StreamWriter& Int32(std::int64_t value) {
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<int>((value >> (8 * i)) & 0xFF));
        return *this;
    }
    // The length is written as a single byte, which in this format reaches 127. A longer text
    // would need a second length byte; the longest here has 100 characters.
    StreamWriter& Text(std::string_view text) {
        Byte(static_cast<int>(text.size()));
        bytes += text;
        return *this;
    }
    // Names the object of id 1 as the root, so the class that is to be read as the profile must
    // carry that id.
    StreamWriter& Header() { return Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0); }
    /// A class record whose members are all of one kind: 0 is a raw Int32, 2 a record.
    StreamWriter& Class(int id, std::string_view name, const std::vector<std::string_view>& members, int kind) {
        // All names come first, then all kinds, and then, for raw members alone, the byte 8 that
        // says Int32. The members' values are not written here: the caller appends them in the
        // order of the names.
        Byte(5).Int32(id).Text(name).Int32(std::ssize(members));
        for (std::string_view member : members)
            Text(member);
        for (std::size_t i = 0; i < members.size(); ++i)
            Byte(kind);
        if (kind == 0)
            for (std::size_t i = 0; i < members.size(); ++i)
                Byte(8);
        return Int32(2);
    }
    StreamWriter& End() { return Byte(11); }
};

TEST(BinaryProfileTest, ReadsTheProfileOfTheFixture) {
    const std::optional<PlayerDataToSave> profile = ReadBinaryProfile(Fixture());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->p1Name, "Zoë");
    EXPECT_EQ(profile->currency, 1234);
    EXPECT_EQ(profile->keys, 2);
    EXPECT_EQ(profile->tournamentNum, 3);
    EXPECT_EQ(profile->seriesNum, 9);
    EXPECT_EQ(profile->randomSkinPrice, 400);
    EXPECT_FALSE(profile->vibration);
    std::vector<std::pair<std::string, int>> played;
    for (const PlayerData::QuestionTracking& tracking : profile->questionsTracking)
        played.emplace_back(tracking.id, tracking.played);
    EXPECT_THAT(played, ElementsAre(Pair("0000", 3), Pair("0001", 1), Pair("0002", 0)));
    EXPECT_THAT(profile->ownedSkins, ElementsAre(true, false, true));
    EXPECT_EQ(profile->equippedSkin, 2);
    EXPECT_EQ(profile->equippedScenery, 1);
    EXPECT_THAT(profile->ownedPieces, ElementsAre(2, 1));
}

TEST(BinaryProfileTest, ReadsBackWhatItWrote) {
    PlayerDataToSave profile = *ReadBinaryProfile(Fixture());
    // Lengths are stored seven bits to a byte, so 300, which is 2 x 128 + 44, takes two bytes: AC
    // 02.
    profile.p1Name = std::string(300, 'x');
    PlayerData longest;
    longest.CreateQuestionTracking();
    profile.questionsTracking = longest.questionsTracking;
    profile.questionsTracking.back().referenced = true;
    profile.lastDailyBonusAt = -5;
    // With the negative time above, this checks that signs and the far end of the range survive.
    profile.currency = std::numeric_limits<int>::min();
    const PlayerDataToSave read = ReadBinaryProfile(WriteBinaryProfile(profile)).value();
    EXPECT_EQ(WriteValue(read).ToJson(), WriteValue(profile).ToJson());
}

TEST(BinaryProfileTest, SurvivesEveryCutAndEveryChangedByte) {
    const std::string original = Fixture();
    const auto start = std::chrono::steady_clock::now();
    // The loop stops one short of the full size. Each proper prefix must be refused, even the one
    // that lacks just the last byte.
    for (std::size_t length = 0; length < original.size(); ++length)
        EXPECT_THROW(ReadBinaryProfile(original.substr(0, length)), nrbf::FormatError) << "cut at " << length;
    for (std::size_t i = 0; i < original.size(); ++i) {
        // The changes are applied with XOR, so each one surely alters the byte: 0x01 flips its
        // lowest bit, 0x80 its highest and 0xFF all eight.
        for (const int change : {0x01, 0x10, 0x80, 0xFF}) {
            std::string bytes = original;
            bytes[i] = static_cast<char>(bytes[i] ^ change);
            // A changed byte may still leave a readable stream, so a profile, an empty result and
            // a FormatError all pass. Any other exception escapes and fails the test.
            try {
                // Whatever it reads, it holds no more than the bytes could.
                if (const std::optional<PlayerDataToSave> profile = ReadBinaryProfile(bytes)) {
                    EXPECT_LE(profile->questionsTracking.size() + profile->ownedSkins.size() +
                                  profile->shownSkins.size() + profile->victoriesLastGames.size(),
                              nrbf::MaxValues(bytes.size()));
                }
            } catch (const nrbf::FormatError&) {
            }
        }
    }
    // The limit covers both loops, so a changed count must not send the reader into very long
    // work.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(BinaryProfileTest, RefusesWhatTheBytesCannotHold) {
    // Each stream breaks one rule. The first, for example, announces 2,147,483,647 elements in a
    // stream of 28 bytes, and the third a text of 127 bytes of which one follows. The last is in
    // order except that it stops without its end record.
    const struct {
        const char* what;
        StreamWriter stream;
    } cases[] = {
        {"an array longer than the data", StreamWriter().Header().Byte(15).Int32(2).Int32(0x7FFFFFFF).Byte(8).End()},
        {"a long run of nulls", StreamWriter().Header().Byte(16).Int32(2).Int32(0x7FFFFFFF).Byte(14).Int32(0x7FFFFFFF)},
        {"a string longer than the data", StreamWriter().Header().Byte(6).Int32(2).Byte(0x7F).Byte('a').End()},
        {"a negative count of members", StreamWriter().Header().Byte(5).Int32(1).Text("PlayerDataToSave").Int32(-1)},
        {"two objects of one id", StreamWriter().Header().Byte(6).Int32(2).Text("a").Byte(6).Int32(2).Text("b").End()},
        {"a class after no earlier one", StreamWriter().Header().Byte(1).Int32(3).Int32(7).End()},
        {"a run of nulls outside an array",
         StreamWriter().Header().Class(1, "PlayerDataToSave", {"p1Name"}, 2).Byte(13)},
        {"no end", StreamWriter().Header().Class(1, "PlayerDataToSave", {"currency"}, 0).Int32(5)},
    };
    for (const auto& [what, stream] : cases)
        EXPECT_THROW(ReadBinaryProfile(stream.bytes), nrbf::FormatError) << what;
}

TEST(BinaryProfileTest, RefusesObjectsNestedTooDeep) {
    StreamWriter stream;
    stream.Header();
    // Each class has one member, and the next class record stands where its value belongs, so a
    // hundred records in a row make a hundred levels. The depth serves as the id, which keeps the
    // ids distinct.
    for (int depth = 1; depth <= 100; ++depth)
        stream.Class(depth, "PlayerDataToSave", {"child"}, 2);
    EXPECT_THROW(ReadBinaryProfile(stream.bytes), nrbf::FormatError);
}

TEST(BinaryProfileTest, RefusesToCopyWhatIsSharedOverAndOver) {
    // A thousand references to an array of a thousand references to one text.
    StreamWriter stream;
    stream.Header().Class(1, "PlayerDataToSave", {"scoreP1"}, 2).Byte(9).Int32(3);
    for (const int id : {3, 4}) {
        stream.Byte(16).Int32(id).Int32(1000);
        // Each reference points to the next id: array 3 to array 4, and array 4 to text 5, which
        // is written only afterwards. Copied out in full, 1000 x 1000 x 100 characters would make
        // 100 million from a stream of little more than 10,000 bytes.
        for (int i = 0; i < 1000; ++i)
            stream.Byte(9).Int32(id + 1);
    }
    stream.Byte(6).Int32(5).Text(std::string(100, 'a')).End();
    EXPECT_THROW(ReadBinaryProfile(stream.bytes), nrbf::FormatError);
}

TEST(BinaryProfileTest, SkipsUnknownMembersAndFollowsNoReferenceAstray) {
    // The name refers to the profile itself, and the tracking to nothing at all.
    StreamWriter stream;
    // The values follow the order of the names: 99 for extra, 77 for currency, then references to
    // ids 1 and 42. The unknown member's value still has to be read past, or currency would get
    // 99.
    stream.Header()
        .Byte(5)
        .Int32(1)
        .Text("Data.PlayerDataToSave")
        .Int32(4)
        .Text("extra")
        .Text("currency")
        .Text("p1Name")
        .Text("questionsTracking")
        .Byte(0)
        .Byte(0)
        .Byte(2)
        .Byte(2)
        .Byte(8)
        .Byte(8)
        .Int32(2)
        .Int32(99)
        .Int32(77)
        .Byte(9)
        .Int32(1)
        .Byte(9)
        .Int32(42)
        .End();
    const std::optional<PlayerDataToSave> profile = ReadBinaryProfile(stream.bytes);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->currency, 77);
    // Neither reference makes the reader throw or run in circles: the name and the tracking simply
    // stay empty.
    EXPECT_EQ(profile->p1Name, "");
    EXPECT_THAT(profile->questionsTracking, testing::IsEmpty());

    StreamWriter other;
    other.Header().Class(1, "Data.SomethingElse", {"currency"}, 0).Int32(5).End();
    // A well-formed stream whose root is another class gives an empty optional and not an
    // exception.
    EXPECT_FALSE(ReadBinaryProfile(other.bytes));
}

} // namespace
} // namespace topsix
