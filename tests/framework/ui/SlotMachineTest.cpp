/*
 * Spins a reel and checks which item it lands on, how often it reports, and that items are neither
 * lost nor made twice. The fixture keeps the items in the order they were added, so an index in a
 * test picks the item to expect, and Record gathers the ones reported. Fill starts each round from
 * a resting reel, and the waits carry the spin through its stages.
 */
#include "framework/ui/slot_machine/SlotMachine.h"
#include "support/UiTest.h"

namespace topsix {
namespace {

class SlotMachineTest : public UiTest {
protected:
    SlotMachineTest() {
        Show(R"yaml(
          - name: Reel
            rect: {size: 200}
            components: [SlotMachine: {rectTransform: ., movingRectTransform: Strip, item: Item}]
            children:
              - name: Strip
                components: [VerticalLayoutGroup: {alignment: top}]
                children: [{name: Item, components: [SlotMachineItem]}]
        )yaml");
        reel = &The<SlotMachine>("Reel");
    }

    void Fill(int count) {
        // The reset comes before the removal, so that no spin is left running over items that are
        // taken away.
        reel->ResetSlotMachine();
        reel->RemoveAllItems();
        items.clear();
        results.clear();
        for (int i = 0; i < count; ++i)
            items.push_back(reel->AddItem());
    }

    SlotMachine::ItemCallback Record() {
        return {this, [this](SlotMachineItem* item) { results.push_back(item); }};
    }

    void ExpectLandedOn(int index) {
        // Comparing with a list of one also catches a second report. A landed item fills the
        // reel's box exactly.
        EXPECT_EQ(results, std::vector{items[index]});
        EXPECT_TRUE(items[index]->GetObject()->IsActive());
        EXPECT_TRUE(SameBox(items[index]->GetRect()->WorldRect(), BoxOf("Reel")));
    }

    SlotMachine* reel;
    std::vector<SlotMachineItem*> items, results;
};

TEST_F(SlotMachineTest, LandsOnTheWantedItemWhereverItWas) {
    // Thirteen wanted items, each stopped both right after the choice and 1.65 s later, make 26
    // spins on one reel.
    for (const int count : {2, 3, 8})
        for (int wanted = 0; wanted < count; ++wanted)
            for (const float secondsBeforeStop : {0.f, 1.65f}) {
                SCOPED_TRACE(fmt::format("item {} of {} after {} s", wanted, count, secondsBeforeStop));
                Fill(count);
                reel->StartSlotMachine({}, 3);
                Wait(1.3f);
                reel->SetWantedItem(wanted);
                Wait(secondsBeforeStop);
                reel->StopOnWantedItem(Record());
                Wait(3);
                ExpectLandedOn(wanted);
            }
    // The largest fill had eight items, and the ninth child is the Item from the scene text. Items
    // not reused would have made the number grow with each fill.
    EXPECT_EQ(Named("Strip").Children().size(), 9u) << "every item goes back to the pool";
}

TEST_F(SlotMachineTest, ALandedItemStaysOnTheReelWhenItSpinsAgain) {
    Fill(4);
    reel->StartSlotMachine({}, 3);
    Wait(1.3f);
    reel->SetWantedItem(1);
    Wait(1.65f);
    reel->StopOnWantedItem(Record());
    Wait(3);
    ExpectLandedOn(1);
    // Counts the items switched on under the strip, which is how many the reel holds at that
    // moment.
    const auto onReel = [&] {
        return std::ranges::count_if(Named("Strip").Children(), [](const auto& child) { return child->IsActive(); });
    };
    const auto landed = onReel();
    reel->StartSlotMachine({}, 3);
    Wait(3);
    EXPECT_EQ(onReel(), landed);
}

TEST_F(SlotMachineTest, AChangeOfMindLosesNoItem) {
    Fill(4);
    reel->StartSlotMachine({}, 3);
    Wait(1.3f);
    // A copy to choose from. The item chosen is erased, so the second index is counted without it.
    std::vector<SlotMachineItem*> loaded = items;
    for (int choice = 0; choice < 2; ++choice) {
        // Looks for an item that is out of view, so that the choice falls on one the reel does not
        // show just then.
        const auto hidden =
            std::ranges::find_if(loaded, [](const SlotMachineItem* item) { return !item->IsVisible(); });
        reel->SetWantedItem(static_cast<int>(hidden - loaded.begin()));
        loaded.erase(hidden);
    }
    Fill(4);
    // Four items and the Item of the scene text. Had a choice lost one, this fill would have
    // needed a new object and made six.
    EXPECT_EQ(Named("Strip").Children().size(), 5u);
}

TEST_F(SlotMachineTest, StopsAfterItsDistanceEvenAtSeveralItemsAFrame) {
    Fill(8);
    // Each pair holds the forced index and the expected landing; -1 forces nothing, and the
    // distance alone then leads to item 1. The reel is not filled again in between, so each later
    // spin starts from where the last one landed.
    for (const auto& [forced, landing] : {std::pair{-1, 1}, {2, 2}, {5, 5}}) {
        results.clear();
        reel->StartSlotMachine(Record(), 10, 0.05f, 0.25f, forced);
        Wait(0.5f);
        ExpectLandedOn(landing);
    }
}

TEST_F(SlotMachineTest, AResetCancelsWhatIsPending) {
    // Interrupts the spin at three different moments. The second that follows gives a leftover
    // stop or callback time to show itself, and the strip must be back at its origin.
    for (const float seconds : {0.1f, 0.3f, 0.5f}) {
        Fill(4);
        reel->StartSlotMachine(Record(), 10, 0.2f);
        Wait(seconds);
        reel->ResetSlotMachine();
        Wait(1);
        EXPECT_TRUE(results.empty()) << seconds;
        EXPECT_EQ(Named("Strip").GetRect()->AnchoredPosition(), Vec2(0));
    }
}

TEST_F(SlotMachineTest, AnEarlyStopStandsForTheAutomaticOne) {
    Fill(4);
    reel->StartSlotMachine(Record(), 10, 0.5f);
    Wait(0.1f);
    reel->StopSlotMachine();
    // Leaves time for the automatic stop as well, so a single result means that it did not report
    // a second time.
    Wait(1);
    EXPECT_EQ(results.size(), 1u);
}

} // namespace
} // namespace topsix
