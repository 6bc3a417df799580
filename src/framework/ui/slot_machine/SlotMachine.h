#pragma once

#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"
#include "framework/ui/slot_machine/SlotMachineItem.h"

namespace topsix {

/// A reel: an endless strip of items that scrolls through a window one item large. The strip's own layout group
/// places the items, in sibling order. Add items before starting it.
///
/// Shortly after a stop has ended, the start's callback and then the stop's get the item in the window.
class SlotMachine : public Component {
public:
    /// Items move up, or to the left.
    enum class Directions { Vertical, Horizontal };
    REFLECT_NESTED_ENUM(Directions, Vertical, Horizontal)
    using ItemCallback = Callback<SlotMachineItem*>;

    SlotMachineItem* AddItem();
    void RemoveItem(SlotMachineItem& item);
    void RemoveAllItems();
    SlotMachineItem* CurrentItem() const { return ItemAfter(0); }

    /// Spins from the first item, at `speedMax` items a second. With `autoStopAfter` 0 or more it calls
    /// `StopSlotMachine` with the remaining arguments after that many unscaled seconds.
    void StartSlotMachine(ItemCallback callback = {}, float speedMax = 10, float autoStopAfter = -1,
                          float autoStopDuration = 0.25f, int forceStopOnItem = -1,
                          float forceStopOnItemMinPercent = 0.25f);
    /// Runs out over a distance that suits the top speed, in place of a pending automatic stop. With `forceStopOnItem`
    /// it ends that many places after the current item, going a lap further if that would be less than the given part
    /// of a lap.
    void StopSlotMachine(ItemCallback callback = {}, float duration = 0.25f, int forceStopOnItem = -1,
                         float forceStopOnItemMinPercent = 0.25f);
    /// Takes that item off the reel, as soon as it is out of sight, to keep it for `StopOnWantedItem`. An earlier
    /// choice that is off the reel goes back to the pool.
    void SetWantedItem(int index);
    /// Slips the wanted item in just beyond the window, in place of another, and stops on it.
    void StopOnWantedItem(ItemCallback callback = {});
    /// Stops dead, without a callback, and drops a pending automatic stop and the wanted item.
    void ResetSlotMachine();

    void Check(const Checker& check) const;

private:
    int Count() const { return static_cast<int>(loadedItems.size()); }
    /// `Count()` when it is not on the reel.
    int IndexOf(const SlotMachineItem* item) const;
    SlotMachineItem* ItemAfter(int places) const;

    void ApplyMovement();
    void PassItem();
    void TakeOffWantedItem();
    void DropWantedItem();
    int PutBackWantedItem();
    void Travel(int places, float seconds, Ease ease, const ItemCallback& stopCallback);

    Directions direction = Directions::Vertical;
    /// The window, and the strip.
    Handle<RectTransform> rectTransform;
    Handle<RectTransform> movingRectTransform;
    Handle<SlotMachineItem> item;

    std::vector<Handle<SlotMachineItem>> loadedItems;
    ItemCallback callback;
    float speed = 0;
    float speedMax = 0;
    /// The part of the current item that has left the window.
    float movement = 0;
    int itemIndex = 0;
    Tween loopTween;
    Tween autoStop;
    Handle<SlotMachineItem> wantedItem;
    /// While set, the wanted item stays on the reel.
    bool isLanding = false;

    REFLECT(SlotMachine, Component, FIELDS(direction, rectTransform, movingRectTransform, item))
};

} // namespace topsix
