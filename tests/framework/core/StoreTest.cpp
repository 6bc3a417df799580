/*
 * Checks a store that files a small state for each element, by guid, in one data file of hex-coded
 * JSON. Load restarts the framework before it provides the asset, so a second library starts from
 * what the first one saved. A library must be initialized before it can save.
 */
#include "framework/core/stores/StoreSaveable.h"

#include "engine/assets/Describe.h"
#include "framework/core/saves/HexText.h"
#include "framework/core/saves/SaveUtility.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace topsix::StoreCases {

struct HatSave {
    int worn = 0;

    REFLECT(HatSave, void, FIELDS(worn))
};

struct Hat : ElementSaveable<HatSave> {
    int worn = 0;

    // Without a stored state the hat gets -1 and not its default 0, so a test can tell a hat told
    // of no save from one told nothing.
    void FromElementSave(const HatSave* save) override { worn = save ? save->worn : -1; }
    HatSave ToElementSave() const override { return {worn}; }

    REFLECT(Hat, ElementSaveable)
};

struct HatLibrary : StoreSaveable<Hat> {
    REFLECT(HatLibrary, StoreSaveable)
};

class StoreTest : public FrameworkTest {
protected:
    // H, the saveName of the assets saved here, is character 48 in hexadecimal. Another saveName
    // would need another file name.
    static constexpr const char* file = "0048.vorlasave";

    StoreTest() { AddTypes<Hat, HatSave, HatLibrary>(); }

    Ref<HatLibrary> Load(const std::string& yaml) {
        Restart();
        Assets::Provide("hats", yaml);
        return Assets::Load<HatLibrary>("hats");
    }
    std::string Stored() {
        // Writes may still be under way, so they are finished before the file is read. A missing
        // file reads as an empty text.
        SaveUtility::FinishWrites();
        return ConvertHexToAscii(host.DataFiles().Read(file).value_or(""));
    }
};

TEST_F(StoreTest, StatesAreFiledByGuidInTheOrderFirstSaved) {
    auto library = Load("{saveName: H, elements: [{guid: a, name: Cap}, {guid: b}, {guid: c}]}");
    EXPECT_THROW(library->Save(), std::logic_error);
    library->Initialize();
    EXPECT_EQ(Stored(), "");
    library->GetElementByName("Cap")->worn = 1;
    library->GetElementByGuid("b")->worn = 2;
    EXPECT_FALSE(library->GetElementByGuid("B"));
    library->Save();

    // This library drops c, adds d and turns the order round. The file still keeps a, b, c in
    // their first order, c's state included, and puts d last.
    library = Load("{saveName: H, elements: [{guid: d}, {guid: b}, {guid: a}]}");
    int wornWhenTold = 0;
    // The listener runs once the state is filled in: it reads the saved 2 and leaves 3, which the
    // next save writes.
    library->elements[1]->WhenInitialized({this, [&] { wornWhenTold = library->elements[1]->worn++; }});
    library->Initialize();
    EXPECT_EQ(wornWhenTold, 2);
    library->Save();
    EXPECT_EQ(Stored(), R"({"datas":[{"guid":"a","value":"{\"worn\":1}"},{"guid":"b","value":"{\"worn\":3}"},)"
                        R"({"guid":"c","value":"{\"worn\":-1}"},{"guid":"d","value":"{\"worn\":-1}"}]})");
}

TEST_F(StoreTest, AStateThatCannotBeParsedCountsAsNone) {
    // The value of a is cut off and b has none. Both count as unsaved, and neither keeps c from
    // getting its 4.
    host.DataFiles().Replace(file, ConvertAsciiToHex(R"({"datas":[{"guid":"a","value":"{\"worn\":"},{"guid":"b"},)"
                                                     R"({"guid":"c","value":"{\"worn\":4}"}]})"));
    const auto library = Load("{saveName: H, elements: [{guid: a}, {guid: b}, {guid: c}]}");
    library->Initialize();
    EXPECT_EQ(library->elements[0]->worn, -1);
    EXPECT_EQ(library->elements[1]->worn, -1);
    EXPECT_EQ(library->elements[2]->worn, 4);
}

TEST_F(StoreTest, AnAssetMustGiveTheNamesThatSavesRelyOn) {
    EXPECT_THAT(DataErrorOf([&] { Load("{saveName: H, elements: [{name: Cap}]}"); }), testing::HasSubstr("guid"));
    EXPECT_THAT(DataErrorOf([&] { Load("elements: []"); }), testing::HasSubstr("saveName"));
    // A hat made in code gets a new guid each time, whereas an asset that leaves one out is an
    // error.
    EXPECT_THAT(Hat().guid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(Hat().guid, Hat().guid);
}

} // namespace topsix::StoreCases
