#pragma once

#include "engine/scene/RectTransform.h"
#include "framework/core/prototypes/Prototype.h"

namespace topsix {

/// One place on a reel. A subclass shows what it stands for.
class SlotMachineItem : public Prototype<SlotMachineItem> {
public:
    bool IsVisible() const { return isVisible; }
    void SetSize(Vec2 size) { GetRect()->SetSize(size); }

    virtual void AddedAtIndex(int) {}
    /// An override of one of these calls it first. `VisibilityStart` may come again while the item is visible.
    virtual void VisibilityStart() { isVisible = true; }
    virtual void VisibilityEnd() { isVisible = false; }

private:
    bool isVisible = false;

    REFLECT(SlotMachineItem, Component)
};

} // namespace topsix
