#pragma once

#include "engine/core/Axis.h"
#include "engine/ui/layout/LayoutComponent.h"

namespace topsix {

/// The base of layout components that follow a size up to a maximum, on either axis or both.
class MaxSize : public LayoutComponent {
protected:
    bool Limits(Axis axis) const { return axis == horizontalAxis ? widthMax : heightMax; }
    /// A size may pass the maximum by less than the buffer, so that nothing is cut for the sake of a sliver.
    bool Exceeds(Axis axis, float size) const {
        return Limits(axis) && size >= Maximum(axis) + (axis == horizontalAxis ? widthBuffer : heightBuffer);
    }
    float Limited(Axis axis, float size) const { return Exceeds(axis, size) ? Maximum(axis) : size; }

private:
    float Maximum(Axis axis) const { return axis == horizontalAxis ? widthMaxValue : heightMaxValue; }

    bool widthMax = false;
    int widthMaxValue = 0;
    int widthBuffer = 0;
    bool heightMax = false;
    int heightMaxValue = 0;
    int heightBuffer = 0;

    REFLECT(MaxSize, LayoutComponent,
            FIELDS(widthMax, widthMaxValue, widthBuffer, heightMax, heightMaxValue, heightBuffer))
};

} // namespace topsix
