/*
 * Tests how asset text becomes objects: YAML is parsed, templates and parameters are expanded, and
 * the result is read into reflected types with checks on the way. Most tests provide small assets
 * by name and then load or expand them, so a later `Provide` under the same name sets up the next
 * case. The last two tests leave assets aside and write and read plain JSON records.
 */
#include "support/EngineTest.h"

#include "engine/assets/Checker.h"
#include "engine/assets/Expand.h"
#include "engine/assets/Json.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::StartsWith;

// The values leave a gap, so a number in JSON is seen to be the enum's value and not its place in
// the list. YAML uses the names.
enum class Size { Small = 1, Large = 4 };
REFLECT_ENUM(Size, Small, Large)

struct Order {
    std::string name;
    Size size = Size::Small;
    long long ticks = -1;
    std::vector<float> prices;
    Color color;
    REFLECT(Order, void, FIELDS(name, size, ticks, prices, color))
};

// Refers to its own type, so one menu can lead to another, to a derived one or back to itself.
struct Menu : Asset {
    float share = 0;
    Order order;
    Curve curve;
    Ref<Menu> next;
    void Check(const Checker& check) const { check.Between(share, 0, 1); }
    REFLECT(Menu, Asset, FIELDS(share, order, curve, next))
};

struct WineMenu : Menu {
    int year = 0;
    REFLECT(WineMenu, Menu, FIELDS(year))
};

class AssetsTest : public EngineTest {
protected:
    // Makes the types known by name, which `type: WineMenu` in the texts relies on.
    AssetsTest() { AddTypes<Menu, WineMenu>(); }

    static std::string Expanded(const std::string& yaml) { return Expand(Node::ParseYaml(yaml, "test.yaml")).ToJson(); }
};

TEST_F(AssetsTest, LoadsFieldsAndSharesWhatIsReferredTo) {
    Assets::Provide("wines", "{type: WineMenu, year: 1999, share: 1}");
    Assets::Provide("menu", R"(
order: {size: Large, color: black mix white 0.25 alpha 0.5}
curve: [[0, 0], [2, 1], [3, 1, 0]]
next: wines)");
    // Changes a single field by its path; the size and color beside it stay as the text has them.
    Assets::Override("menu", "order.name", "Soup");
    const Ref<Menu> menu = Assets::Load<Menu>("menu");
    EXPECT_EQ(menu->order.name, "Soup");
    EXPECT_EQ(menu->order.size, Size::Large);
    EXPECT_EQ(menu->order.color, (Color{0.25f, 0.25f, 0.25f, 0.5f}));
    // A quarter of the way from the key at 0 to the one at 2, on a straight line.
    EXPECT_FLOAT_EQ(menu->curve.Evaluate(0.5f), 0.25f);
    // Compares the pointers: the reference and the direct load must give the same object.
    EXPECT_EQ(menu->next, Assets::Load<WineMenu>("wines"));
    // The copy is made through a `Menu` but must stay a `WineMenu`; otherwise the cast to a
    // reference throws.
    EXPECT_EQ(dynamic_cast<WineMenu&>(*Assets::CopyOf(*menu->next)).year, 1999);
}

TEST_F(AssetsTest, AFaultGivesFileLineAndWhatWasExpected) {
    const std::pair<std::string, std::string> cases[] = {
        {"shar: 1", "unknown key \"shar\", expected one of: share, order, curve, next"},
        {"share: 2", "Menu.share: expected a number from 0 to 1"},
        {"next: {type: WineMenu, share: -1}", "WineMenu.share: expected a number from 0 to 1"},
        {"share: much", "expected a number, found \"much\""},
        {"order: {size: Huge}", "expected one of Small, Large, found \"Huge\""},
        {"order: {color: mauve}", "expected \"#RRGGBB\""},
        {"next: ../secret", "expected the path of a file in assets/"},
        {"curve: [[1, 0], [1, 1]]", "expected a time after the previous key's"},
        {"order: {name: a, name: b}", "the key \"name\" is written twice"},
        {"share: $(1 + width)", "\"width\" is no parameter here"},
        {"next: {use: menu, with: {a: 1}}", "unknown key \"a\""},
        {"next: {use: menu}", "these templates use each other without end"},
        {"share: a: b", "illegal map value"},
    };
    for (const auto& [line, message] : cases) {
        const auto load = [&, &line = line] {
            Assets::Provide("menu", "# A menu\n" + line);
            Assets::Load<Menu>("menu");
        };
        EXPECT_THAT(DataErrorOf(load), StartsWith("menu.yaml:2: " + message));
    }
}

TEST_F(AssetsTest, ParametersConditionsAndRepeats) {
    Assets::Provide("tag", R"yaml(
params: {color: sun, size: [10, 4], icon: }
lip: $color.lip
radius: "$(min(size.0, 2 * size.1) / -2)"
icon: $icon
badge: {if: $icon, price: "$$${size.1}0"})yaml");
    // The radius is min(10, 2 * 4) / -2 = -4. `icon` has no default, so its key disappears, and
    // the badge goes with it.
    EXPECT_EQ(Expanded("use: tag"), R"({"lip":"sun.lip","radius":-4})");
    // `$$` gives one dollar sign, and `${size.1}0` puts a 0 after the 4: "$40".
    EXPECT_EQ(Expanded("{use: tag, with: {icon: coin}}"),
              R"({"lip":"sun.lip","radius":-4,"icon":"coin","badge":{"price":"$40"}})");
    // Leaves out i = 1, so 0 and 2 remain, with the cosines of 0 and 90 degrees: 1 and 0. `splice`
    // puts the pairs straight into the outer list. `$5` names no parameter and stays as it is.
    EXPECT_EQ(Expanded("[{repeat: 3, unless: $(i == 1), splice: [$i, $(cos(i * 45))]}, {each: [a], x: $item}, $5]"),
              R"([0,1,2,0,{"x":"a"},"$5"])");
}

TEST_F(AssetsTest, KeysBesideUseGoOnTopOfTheTemplate) {
    Assets::Provide("card", R"(
slot: Inside
parts: [1]
components: [{A: {x: 1, y: 1}}, B]
children: [{name: Face, children: [{name: Inside}]}])");
    // `parts+` appends, while components are matched by type and children by name. `New` matches
    // no child, so it goes into the object that `slot` names, and `edit` still finds it there.
    EXPECT_EQ(Expanded(R"(
use: card
parts+: [2]
components: [{A: {y: 2}}, C]
edit: {New: {tag: edited}}
children: [{name: Face, scale: 2}, {name: New}])"),
              R"({"slot":"Inside","parts":[1,2],"components":[{"A":{"x":1,"y":2}},"B","C"],"children":[{"name":"Face",)"
              R"("children":[{"name":"Inside","children":[{"name":"New","tag":"edited"}]}],"scale":2}]})");
}

TEST_F(AssetsTest, JsonKeepsDeclaredOrderAndExactValues) {
    // The ticks are above 2^53, so a detour through a double would lose the final 1.
    const Order order{"Zoë \"🎉\"", Size::Large, 638'000'000'000'000'001, {0.1f, 2}, Color::Black()};
    const std::string json = ToJson(order);
    EXPECT_EQ(json, R"({"name":"Zoë \"🎉\"","size":4,"ticks":638000000000000001,"prices":[0.1,2.0],)"
                    R"("color":{"r":0.0,"g":0.0,"b":0.0,"a":1.0}})");
    Order read;
    FromJson(json, read);
    // A key the record does not know is skipped, and fields that the text leaves out keep their
    // values.
    FromJson(R"({"unknown":[1]})", read);
    EXPECT_EQ(ToJson(read), json);
}

TEST_F(AssetsTest, FaultyJsonLeavesTheRecordUnchanged) {
    // Where a row has a name, it is valid and stands before the fault, so writing fields while
    // reading would leave "B" behind. The long row of brackets must end in an error too, not in a
    // stack overflow.
    for (const std::string& json :
         std::vector<std::string>{"", "[]", R"({"name":"B","ticks":"1"})", R"({"name":"B","ticks":1e30})",
                                  R"({"name":"B","prices":{}})", R"({"name":"B")", std::string(100'000, '[')}) {
        Order order{"A"};
        EXPECT_THROW(FromJson(json, order), DataError) << json.substr(0, 40);
        EXPECT_EQ(order.name, "A");
    }
}

} // namespace
} // namespace topsix
