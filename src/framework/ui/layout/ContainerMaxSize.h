#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/LayoutController.h"
#include "framework/ui/layout/MaxSize.h"

namespace topsix {

/// Makes its rectangle as large as its parent's, up to a maximum.
class ContainerMaxSize : public MaxSize, public LayoutController {
public:
    void Arrange(Axis axis) override {
        if (!Limits(axis))
            return;
        Vec2 size = GetRect()->Size();
        size[axis] = Limited(axis, Handle(GetRect()->ParentRect())->Size()[axis]);
        GetRect()->SetSize(size);
    }

    REFLECT(ContainerMaxSize, MaxSize)
};

} // namespace topsix
