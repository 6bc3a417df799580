/*
 * Drives a punishment button and its slot machine from activation to the stop on the punishment
 * drawn. Activating the root raises the cap and fills the reel with one icon for each element of
 * the library. SetupSlotMachineStop then picks the punishment, and StopSlotMachine brings the reel
 * to rest on its icon. The fixture builds the root inactive, so each test decides when this
 * begins.
 */
#include "match/punishments/PunishmentButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/slot_machine/SlotMachine.h"
#include "match/game/Settings.h"
#include "match/punishments/PunishmentButtonSlotItem.h"
#include "match/punishments/PunishmentLibrary.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace topsix::Punishments {
namespace {

/// The game's library on a button whose reel shows one icon at a time.
class PunishmentButtonTest : public FrameworkTest {
protected:
    PunishmentButtonTest() {
        library = Settings::Instance()->punishmentLibrary;
        library->Initialize();
        root = Build(R"(
name: Button
active: false
components:
  - Punishments.PunishmentButton: {visual: Visual, slotMachine: Window, topButton: Visual/Top, topButtonEndPosition: -.15}
children:
  - {name: Visual, children: [{name: Top}]}
  - name: Window
    rect: {size: [540, 315]}
    components: [Canvas: {mode: World}, SlotMachine: {rectTransform: ., movingRectTransform: Strip, item: Item}]
    children:
      - name: Strip
        components: [VerticalLayoutGroup: {alignment: top}]
        children: [{name: Item, components: [Image, Punishments.PunishmentButtonSlotItem: {iconImage: .}]}]
)");
        button = root->GetComponent<PunishmentButton>();
        reel = root->Find("Window")->GetComponent<SlotMachine>();
    }

    /// The icons on the reel, in their order on the strip.
    std::vector<Ref<Sprite>> Icons() const {
        std::vector<Ref<Sprite>> icons;
        // The strip also holds the template item that the reel's entries are made from; counting
        // it would add an icon that stands for no punishment.
        for (const SceneObject* item : root->Find("Window/Strip")->Children())
            if (item->GetComponent<PunishmentButtonSlotItem>() && item != root->Find("Window/Strip/Item"))
                icons.push_back(item->GetComponent<Image>()->sprite);
        return icons;
    }

    Ref<PunishmentLibrary> library;
    SceneObject* root;
    PunishmentButton* button;
    SlotMachine* reel;
};

TEST_F(PunishmentButtonTest, TheReelSpinsTheIconsAndStopsOnThePunishmentDrawn) {
    // The cap starts in its pressed position, so finding it at zero afterwards shows that
    // activation raised it.
    root->Find("Visual/Top")->SetLocalPosition({0, -.15f, 0});
    root->SetActive(true);
    Frames();
    EXPECT_EQ(root->Find("Visual/Top")->LocalPosition(), Vec3(0)) << "the cap is up again";
    std::vector<Ref<Sprite>> expected;
    for (const Ref<PunishmentElement>& element : library->elements)
        expected.push_back(element->Icon());
    // The order on the strip is left open; what counts is that each icon is there as often as the
    // library lists it.
    EXPECT_THAT(Icons(), testing::UnorderedElementsAreArray(expected));
    Wait(1.3f);

    // The punishment is settled here, before the reel stops, and its use is counted at once. The
    // reel then has to end on this choice.
    const Ref<PunishmentElement> pick = button->SetupSlotMachineStop();
    EXPECT_EQ(pick, library->elements[0]) << "the first never used";
    EXPECT_EQ(pick->NumberOfUsed(), 1);
    button->PlayButtonGoDown(0.3f);
    button->StopSlotMachine();
    // Long enough for both the 0.3 second press and the reel's slowing down to finish.
    Wait(3);
    EXPECT_EQ(root->Find("Visual/Top")->LocalPosition().y, -.15f);
    ASSERT_TRUE(reel->CurrentItem());
    EXPECT_EQ(reel->CurrentItem()->GetComponent<Image>()->sprite, pick->Icon());

    // A second activation must clear the strip first, or each icon would appear twice.
    root->SetActive(false);
    Frames();
    root->SetActive(true);
    Frames();
    EXPECT_THAT(Icons(), testing::UnorderedElementsAreArray(expected)) << "built anew, not added to";
}

} // namespace
} // namespace topsix::Punishments
