/*
 * Checks the small helper functions on numbers, lists, ranges, vectors, colours, insets,
 * components and CSV text against worked values. Helpers that draw at random are called often
 * enough for a missing outcome to be practically impossible, and the collected results are then
 * compared as a set or as extremes. The component test runs on two reflected types, Lamp and its
 * subtype Spot, which differ in where a field is declared, so that copying by declaring type and
 * copying by name give different results.
 */
#include "engine/assets/Describe.h"
#include "framework/core/extensions/Colors.h"
#include "framework/core/extensions/Insets.h"
#include "framework/core/extensions/LayerMasks.h"
#include "framework/core/extensions/Lists.h"
#include "framework/core/extensions/NestedTypes.h"
#include "framework/core/extensions/NumberFormat.h"
#include "framework/core/extensions/Objects.h"
#include "framework/core/extensions/Vectors.h"
#include "framework/core/utils/CsvHelper.h"
#include "framework/core/utils/Range.h"
#include "support/EngineTest.h"

#include <set>

namespace topsix::ExtensionCases {

using ExtensionTest = EngineTest;

TEST_F(ExtensionTest, NumbersAreAbbreviated) {
    // Below a thousand the text has a decimal comma and is rounded, so 1.239 gives "1,24"; from a
    // thousand on it has a point and is cut off, so 999999 gives "999.99K" and not "1000K".
    // 999.999 first rounds to 1000 and therefore moves up to "1K".
    const std::pair<long double, const char*> cases[] = {
        {0, "0"},        {0.5, "0,5"},    {12.5, "12,5"},  {100, "100"},        {1.239, "1,24"},      {-0.001, "0"},
        {999.999, "1K"}, {1050, "1.05K"}, {1500, "1.50K"}, {999999, "999.99K"}, {-1234567, "-1.23M"}, {1e15L, "1Q"},
        {1e18L, "1KQ"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ToStringFormated(value), text);
    EXPECT_EQ(Format(""), "0");
    EXPECT_EQ(Format(".5"), "0,5");
    // Whatever follows a second point is dropped.
    EXPECT_EQ(Format("1.2.3"), "1,2");
    // Every fifth power of a thousand adds a Q, and the remainder picks the letter before it: 11 =
    // 2 * 5 + 1 gives K and two Qs.
    for (const auto& [thousands, suffix] : {std::pair{5, "Q"}, {6, "KQ"}, {10, "QQ"}, {11, "KQQ"}, {0, ""}})
        EXPECT_EQ(GetSuffix(thousands), suffix);
}

TEST_F(ExtensionTest, ShufflesReachEveryOrderAndSeedsWalkThroughTheItems) {
    const std::vector items{1, 2, 3};
    std::set<std::vector<int>> orders;
    // A fair shuffle misses one given order of the six 100 times running with a chance of
    // (5/6)^100, about one in eighty million.
    for (int i = 0; i < 100; ++i) {
        std::vector shuffled = items;
        Shuffle(shuffled);
        orders.insert(shuffled);
        // Three successive seeds starting at a multiple of the item count must hit three different
        // items, so a caller who counts the seed up sees no repeat within a round.
        EXPECT_EQ((std::set{ShuffleRandomItem(items, 3 * i), ShuffleRandomItem(items, 3 * i + 1),
                            ShuffleRandomItem(items, 3 * i + 2)})
                      .size(),
                  3u);
        EXPECT_EQ(RandomItem(items, i), items[RandomIndex(items, i)]);
    }
    EXPECT_EQ(orders.size(), 6u);

    const std::vector<int> none;
    EXPECT_THROW(RandomItem(none), std::out_of_range);
    EXPECT_THROW(ShuffleRandomItem(none, 1), std::out_of_range);
    EXPECT_THROW(LastItem(none), std::out_of_range);
}

TEST_F(ExtensionTest, GuardedAddsAndRemovesTakeOneItemAtATime) {
    std::vector list{1, 1};
    // The list grows to {1, 1, 2}: the second 2 is refused because the first has already been
    // added by then. Removing 1 afterwards takes a single copy, and 7 is passed over because it is
    // absent.
    AddIfNotContains(list, std::vector{2, 1, 2});
    RemoveIfContains(list, std::vector{1, 7});
    EXPECT_EQ(list, (std::vector{1, 2}));
}

TEST_F(ExtensionTest, RangesIncludeBothEndsAndTakeThemAsGiven) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(RangeInt(6, 10).Random());
    EXPECT_EQ(drawn, (std::set{6, 7, 8, 9, 10}));
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(RangeInt(Vec2(2.5f, 3.5f)).ToString(), "min: 2 - max: 4");
    // The middle is -1.5, which comes out as -1 and not as -2.
    EXPECT_EQ(RangeInt(-3, 0).Center(), -1);
    // Reversed ends are not swapped. 3 lies below the first end and becomes 5; 6 passes that test,
    // lies above the second end and becomes 1.
    EXPECT_EQ(Range(5, 1).Clamp(3), 5);
    EXPECT_EQ(Range(5, 1).Clamp(6), 1);
    // A range without width yields 0 here instead of a division by zero.
    EXPECT_EQ(Range(2, 2).Percent(2), 0);
    // The factor is limited to 1, so the result stays at the upper end 4 instead of reaching 5.
    EXPECT_EQ(Range(2, 4).Lerp(1.5f), 4);
}

TEST_F(ExtensionTest, RandomVectorsSpreadAroundZero) {
    // Starting from zero is sound because the drawn intervals reach to both sides of it.
    Vec3 least(0), most(0);
    for (int i = 0; i < 500; ++i) {
        const Vec3 drawn = RandomVector3({1, 2, 3}, {4, 5, 6});
        least = glm::min(least, drawn);
        most = glm::max(most, drawn);
    }
    // The first argument holds the reach to the negative side as positive numbers, so x runs from
    // -1 to 4. Draws merely come near the ends, hence the rounding.
    EXPECT_EQ(glm::round(least), Vec3(-1, -2, -3));
    EXPECT_EQ(glm::round(most), Vec3(4, 5, 6));
    // Angles are compared around the full turn: from 355 to 4 is 9 degrees, within the tolerance
    // of 10, while from 355 to 6 is 11.
    EXPECT_TRUE(IsEqualTo(Euler({0, 355, 0}), Euler({0, 4, 0}), 10));
    EXPECT_FALSE(IsEqualTo(Euler({0, 355, 0}), Euler({0, 6, 0}), 10));
}

TEST_F(ExtensionTest, ColorsAndLayersAreReadFromTexts) {
    // Upper and lower case may be mixed, and the last pair is ignored: 80 would be about half
    // opaque, yet alpha is 1. The pair 33 is 51 / 255 = 0.2.
    EXPECT_EQ(HexToColor("Ff330080"), (Color{1, 0.2f, 0, 1}));
    for (const char* text : {"fff", "#ff3300", "ff33g0"})
        EXPECT_THROW(HexToColor(text), std::invalid_argument) << text;
    EXPECT_EQ(ToLayerList(CreateLayerMask(std::vector<std::string>{"no such layer", "default"})), (std::vector{0, 31}));
}

TEST_F(ExtensionTest, AnInsetMovesOneEdge) {
    RectTransform& rect = *Build("rect: {anchor: fill}")->GetRect();
    SetLeft(rect, 1);
    SetRight(rect, 2);
    SetTop(rect, 3);
    SetBottom(rect, 4);
    // Positive insets shrink the rectangle, so left and bottom enter the minimum corner as they
    // are, while right and top enter the maximum corner negated.
    EXPECT_EQ(rect.OffsetMin(), Vec2(1, 4));
    EXPECT_EQ(rect.OffsetMax(), Vec2(-2, -3));
}

struct Lamp : Component {
    int watts = 0;
    Handle<SceneObject> target;

    REFLECT(Lamp, Component, FIELDS(watts, target))
};

// Inherits watts but lists just angle as its own field, which is what lets the copy test tell the
// two ways of copying apart. The nested type lists give the recursive search two levels to walk.
struct Spot : Lamp {
    struct Lens {
        using NestedTypes = TypeList<int>;
    };
    using NestedTypes = TypeList<Lens, char>;

    int angle = 0;

    REFLECT(Spot, Lamp, FIELDS(angle))
};

TEST_F(ExtensionTest, ComponentsAreCopiedByOwnFieldsOrByName) {
    AddTypes<Lamp, Spot>();
    Spot* spot =
        Build("components: [ExtensionCases.Spot: {watts: 60, angle: 30, enabled: false}]")->GetComponent<Spot>();
    const Spot* copy = CopyComponent(*SceneObject::Create("Copy"), *spot);
    EXPECT_EQ(copy->angle, 30);
    // CopyComponent takes the fields declared by Spot itself, so the inherited watts keeps its
    // default.
    EXPECT_EQ(copy->watts, 0);

    SceneObject& lampObject = *SceneObject::Create("Lamp");
    // The destroyed component is still attached as a doomed one when the next line asks again;
    // handing it back would give the caller a component about to vanish.
    GetOrAddComponent<Lamp>(lampObject)->DestroyComponent();
    Lamp* lamp = GetOrAddComponent<Lamp>(lampObject);
    EXPECT_EQ(GetOrAddComponent<Lamp>(lampObject), lamp);
    EXPECT_FALSE(lamp->IsDoomed());
    lamp->target = spot->GetObject();
    // Lamp and Spot are different types, so the copy by type is refused with false.
    EXPECT_FALSE(CopyFieldsOf(*lamp, *spot));
    // Going by name, watts and the enabled flag find their counterparts, which is why the lamp
    // stops running. The target set before must survive this copy, since the destruction below
    // goes through it.
    CopyFieldJson(*lamp, *spot);
    EXPECT_EQ(lamp->watts, 60);
    EXPECT_FALSE(lamp->IsRunning());
    lamp->target = SafeDestroy(lamp->target);
    EXPECT_TRUE(spot->IsDoomed());
}

TEST_F(ExtensionTest, NestedTypesComeLevelByLevel) {
    // Breadth first: Lens and char from the first level, then int from inside Lens, and the
    // starting type last.
    EXPECT_EQ(GetNestedTypesRecursively<Spot>(),
              (std::vector<std::type_index>{typeid(Spot::Lens), typeid(char), typeid(int), typeid(Spot)}));
}

TEST_F(ExtensionTest, CsvKeepsEmptyFieldsAndShortLines) {
    using namespace CsvHelper;
    // "\r\n" counts as one line end, and the line end at the close of the text opens one more line
    // holding a single empty field.
    EXPECT_EQ(ReadText("a,,b\r\nc\n", ReadModes::Horizontal), (Table{{"a", "", "b"}, {"c"}, {""}}));
    // Here '|' parts the lines and ';' the fields, and the table is listed by column. The lines
    // "c" and "" have no second field, so the second column holds just b.
    EXPECT_EQ(ReadText("a;b|c|", ReadModes::Vertical, '|', ';'), (Table{{"a", "c", ""}, {"b"}}));
    EXPECT_THROW(ReadFile("missing.csv", ReadModes::Vertical), DataError);
}

} // namespace topsix::ExtensionCases
