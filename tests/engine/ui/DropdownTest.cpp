/*
 * Opens a dropdown by simulated taps and checks where its list lands, which options can be
 * reached, what is reported and whether closing cleans up. The fixture builds the scene and
 * collects the reported indices in chosen. No test clears that vector, so a later check sees the
 * earlier reports as well.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/pointers/Reach.h"
#include "support/UiTest.h"

namespace topsix {
namespace {

/// Near the bottom of the screen, inside a mask and over a toggle. Its list has room for four items.
struct DropdownTest : UiTest {
    DropdownTest() {
        Show(R"(
  - {name: Behind, components: [Graphic, Toggle]}
  - name: Language
    rect: {anchor: bottom, position: [0, 300], size: [400, 100]}
    children: [{name: Caption, components: [Label]}]
    components:
      - Graphic
      - Mask
      - Dropdown:
          caption: Caption
          options: [A, B, C, D, E, F, G, H]
          value: 6
          item: {rect: {size: [400, 100]}, components: [Graphic, Toggle], children: [{components: [Label]}]}
          list:
            name: List
            rect: {anchor: bottom-edge, pivot: top, size: [0, 400]}
            components: [Mask, ScrollView: {content: Items}]
            children:
              - name: Items
                rect: {anchor: top-edge, pivot: top}
                components: [VerticalLayoutGroup, ContentFitter: {height: true}])");
        dropdown = &The<Dropdown>("Language");
        dropdown->onValueChanged.Add({this, [this](int index) { chosen.push_back(index); }});
    }

    // The option must be reachable: one that is scrolled out of sight has no point to tap.
    void Choose(std::string_view option) { Tap(Reach::ForTap(Named(option)).point.value()); }

    Handle<Dropdown> dropdown;
    std::vector<int> chosen;
};

TEST_F(DropdownTest, OpensOnTheScreenAtTheCurrentOptionAndReportsAnotherOne) {
    EXPECT_EQ(The<Label>("Caption").Text(), "G");
    Tap("Language");
    // The closed dropdown spans y 250 to 350, so a list 400 high below it would reach down to
    // -150. It is pushed up to start at 0, over the dropdown itself.
    EXPECT_TRUE(SameBox(BoxOf("List"), {{300, 0}, {400, 400}}));
    EXPECT_TRUE(The<Toggle>("G").IsOn());
    EXPECT_EQ(Named("H").GetComponentInChildren<Label>()->Text(), "H");
    // Eight items of 100 in a view of 400 leave 400 to scroll. Showing G, the seventh, takes the
    // list to its end, where E to H are in view.
    EXPECT_FALSE(Reach::ForTap(Named("A")).point);
    Choose("G");
    EXPECT_FALSE(dropdown->IsOpen());

    Tap("Language");
    Choose("H");
    EXPECT_EQ(chosen, std::vector{7});
    EXPECT_EQ(The<Label>("Caption").Text(), "H");
}

TEST_F(DropdownTest, ScrollingChoosesNothingAndAShortListShrinks) {
    Tap("Language");
    Touch(Phase::Down, {500, 350});
    Touch(Phase::Up, {500, 50});
    EXPECT_TRUE(chosen.empty());
    Choose("B");
    EXPECT_EQ(chosen, std::vector{1});

    dropdown->SetOptions({"Yes", "No"});
    // Index 5 is past the two options and is held to the last one.
    dropdown->SetValueWithoutNotify(5);
    EXPECT_EQ(The<Label>("Caption").Text(), "No");
    Tap("Language");
    EXPECT_TRUE(SameBox(BoxOf("List"), {{300, 50}, {400, 200}}));
}

TEST_F(DropdownTest, ATapElsewhereOrHidingClosesItAndLeavesNothingBehind) {
    const int objects = Scenes::ObjectCount();
    Tap("Language");
    Tap(Vec2(500, 1500));
    // Behind lies under the whole screen, so the tap that closes the list has to be swallowed and
    // not passed on.
    EXPECT_FALSE(The<Toggle>("Behind").IsOn());
    EXPECT_EQ(Scenes::ObjectCount(), objects);

    Tap("Language");
    Named("Language").SetActive(false);
    Frames();
    EXPECT_EQ(Scenes::ObjectCount(), objects);
    EXPECT_TRUE(chosen.empty());
}

} // namespace
} // namespace topsix
