#include "framework/ui/slot_machine/SlotMachine.h"

#include "engine/assets/Checker.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix {

namespace {

constexpr float spinUpTime = 0.25f;
constexpr float pauseAfterStop = 0.1f;
/// The window shows the current item and the next, so this is the nearest place out of sight.
constexpr int firstHiddenPlace = 2;

} // namespace

SlotMachineItem* SlotMachine::AddItem() {
    SlotMachineItem* added = item->Clone();
    added->SetSize(rectTransform->Size());
    added->AddedAtIndex(Count());
    added->GetObject()->SetParent(movingRectTransform->GetObject());
    added->GetObject()->SetAsLastSibling();
    return loadedItems.emplace_back(added);
}

void SlotMachine::RemoveItem(SlotMachineItem& removed) {
    std::erase(loadedItems, &removed);
    removed.Unclone();
}

void SlotMachine::RemoveAllItems() {
    for (const Handle<SlotMachineItem>& loaded : std::exchange(loadedItems, {}))
        loaded->Unclone();
}

void SlotMachine::StartSlotMachine(ItemCallback startCallback, float topSpeed, float autoStopAfter,
                                   float autoStopDuration, int forceStopOnItem, float forceStopOnItemMinPercent) {
    loopTween.Kill();
    autoStop.Kill();
    callback = std::move(startCallback);
    speedMax = topSpeed;
    speed = movement = 0;
    itemIndex = 0;
    // An item that was landed on is an item like any other now; one that was chosen and not yet landed on stays chosen.
    if (std::exchange(isLanding, false))
        wantedItem = nullptr;
    // An earlier spin has left the strip turned.
    for (const Handle<SlotMachineItem>& loaded : loadedItems) {
        loaded->GetObject()->SetAsLastSibling();
        if (loaded->IsVisible())
            loaded->VisibilityEnd();
    }
    CurrentItem()->VisibilityStart();

    Tween::Float(this, 0, speedMax, spinUpTime, [this](float value) { speed = value; });
    loopTween = Tween::Custom(this, 1, [this](float) {
        movement += speed * Time::Delta();
        ApplyMovement();
    });
    loopTween.SetLoops(Tween::forever);
    if (autoStopAfter >= 0)
        autoStop = Tween::DelayedCall(this, autoStopAfter, [=, this] {
            StopSlotMachine({}, autoStopDuration, forceStopOnItem, forceStopOnItemMinPercent);
        });
}

void SlotMachine::StopSlotMachine(ItemCallback stopCallback, float duration, int forceStopOnItem,
                                  float forceStopOnItemMinPercent) {
    int places = RoundToInt(movement + std::sqrt(speedMax) * duration);
    if (forceStopOnItem >= 0 && Count() > 0) {
        places = forceStopOnItem + Count() * (places / Count());
        if (movement + Count() * forceStopOnItemMinPercent >= places)
            places += Count();
    }
    Travel(places, duration, Ease::OutQuad, stopCallback);
}

void SlotMachine::SetWantedItem(int index) {
    SlotMachineItem* chosen = loadedItems.at(index);
    DropWantedItem();
    wantedItem = chosen;
    isLanding = false;
    if (wantedItem->IsVisible())
        return;
    TakeOffWantedItem();
    if (index < itemIndex)
        --itemIndex;
}

void SlotMachine::StopOnWantedItem(ItemCallback stopCallback) {
    const int places = PutBackWantedItem();
    isLanding = true;
    Travel(places, (places - movement) / speedMax, Ease::Linear, stopCallback);
}

void SlotMachine::ResetSlotMachine() {
    loopTween.Kill();
    autoStop.Kill();
    movement = 0;
    ApplyMovement();
    DropWantedItem();
}

void SlotMachine::Check(const Checker& check) const {
    check.Required(rectTransform);
    check.Required(movingRectTransform);
    check.Required(item);
}

int SlotMachine::IndexOf(const SlotMachineItem* sought) const {
    return static_cast<int>(std::ranges::find(loadedItems, sought, &Handle<SlotMachineItem>::Get) -
                            loadedItems.begin());
}

SlotMachineItem* SlotMachine::ItemAfter(int places) const {
    if (loadedItems.empty())
        throw std::logic_error("The slot machine has no items");
    return loadedItems[(itemIndex + places) % Count()];
}

void SlotMachine::ApplyMovement() {
    if (movement >= 1)
        PassItem();
    movement -= std::floor(movement);
    Vec2 position = movingRectTransform->AnchoredPosition();
    if (direction == Directions::Vertical)
        position.y = movement * rectTransform->Size().y;
    else
        position.x = -movement * rectTransform->Size().x;
    movingRectTransform->SetAnchoredPosition(position);
}

void SlotMachine::PassItem() {
    SlotMachineItem* leaving = CurrentItem();
    leaving->GetObject()->SetAsLastSibling();
    leaving->VisibilityEnd();
    if (leaving == wantedItem && !isLanding && Count() > 1)
        TakeOffWantedItem();
    else
        ++itemIndex;
    itemIndex %= Count();
    ItemAfter(0)->VisibilityStart();
    ItemAfter(1)->VisibilityStart();
}

void SlotMachine::TakeOffWantedItem() {
    wantedItem->GetObject()->SetActive(false);
    std::erase(loadedItems, wantedItem.Get());
}

void SlotMachine::DropWantedItem() {
    // An item off the reel is on no list: unless it goes back to the pool, nothing would ever reuse it.
    if (wantedItem && IndexOf(wantedItem) == Count())
        wantedItem->Unclone();
    wantedItem = nullptr;
}

/// Returns how many places ahead it then lies.
int SlotMachine::PutBackWantedItem() {
    // One that has not yet left the window is waited for where it is.
    if (const int index = IndexOf(wantedItem); index < Count())
        return (index - itemIndex + Count() - 1) % Count() + 1;
    SlotMachineItem* replaced = ItemAfter(firstHiddenPlace);
    wantedItem->GetObject()->SetActive(true);
    wantedItem->GetObject()->SetSiblingIndex(replaced->GetObject()->SiblingIndex());
    loadedItems[IndexOf(replaced)] = wantedItem;
    replaced->Unclone();
    return firstHiddenPlace;
}

void SlotMachine::Travel(int places, float seconds, Ease ease, const ItemCallback& stopCallback) {
    // Whole items are counted, so that neither a long frame nor rounding can make it miss its mark.
    const auto moveTo = [this, passed = std::make_shared<int>(0)](float distance) {
        for (; distance >= *passed + 1; ++*passed)
            PassItem();
        movement = std::max(distance - *passed, 0.f);
        ApplyMovement();
    };
    const auto announce = [this, stopCallback] {
        SlotMachineItem* result = CurrentItem();
        callback.Invoke(result);
        stopCallback.Invoke(result);
    };
    // A stop that was asked for stands in for the automatic one; the reel stops once.
    loopTween.Kill();
    autoStop.Kill();
    loopTween = Tween::Float(this, movement, places, seconds, moveTo).SetEase(ease).OnComplete([=, this] {
        moveTo(places);
        loopTween = Tween::DelayedCall(this, pauseAfterStop, announce);
    });
}

} // namespace topsix
