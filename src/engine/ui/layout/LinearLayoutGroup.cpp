#include "engine/ui/layout/LinearLayoutGroup.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>

namespace topsix {
namespace {

LayoutSizes OwnSize(const RectTransform& member, Axis axis) {
    const float size = ContentFitter::FittedSize(member, axis);
    return {size, size, 0};
}

} // namespace

LayoutSizes LinearLayoutGroup::Measure(Axis axis) {
    const LayoutSizes total = Total(Slots(axis), axis);
    return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis), total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
    if (axis == direction)
        ArrangeAlong(Slots(axis), axis);
    else
        ArrangeAcross(Slots(axis), axis);
}

std::vector<LinearLayoutGroup::Slot> LinearLayoutGroup::Slots(Axis axis) const {
    std::vector<Slot> slots;
    for (RectTransform* member : Members()) {
        const SceneObject& object = *member->GetObject();
        LayoutSizes sizes = Controls(axis) ? Layout::Measure(object, axis) : OwnSize(*member, axis);
        if (axis == horizontalAxis ? expandWidth : expandHeight)
            sizes.flexible = std::max(sizes.flexible, 1.f);
        slots.push_back({member, sizes, useChildScale ? object.LocalScale()[axis] : 1});
    }
    return slots;
}

LayoutSizes LinearLayoutGroup::Total(const std::vector<Slot>& slots, Axis axis) const {
    const bool along = axis == direction;
    const auto join = [along](float& total, float size) { total = along ? total + size : std::max(total, size); };
    const float gaps = along && !slots.empty() ? spacing * (slots.size() - 1) : 0;
    LayoutSizes total{gaps, gaps, 0};
    for (const Slot& slot : slots) {
        join(total.min, slot.sizes.min * slot.scale);
        join(total.preferred, slot.sizes.preferred * slot.scale);
        join(total.flexible, slot.sizes.flexible * slot.scale);
    }
    return total;
}

void LinearLayoutGroup::ArrangeAlong(const std::vector<Slot>& slots, Axis axis) const {
    const LayoutSizes total = Total(slots, axis);
    const float towardPreferred =
        total.min == total.preferred ? 1 : InverseLerp(total.min, total.preferred, Room(axis));
    const float spare = total.flexible > 0 ? std::max(Room(axis) - total.preferred, 0.f) : 0;

    float start = AlignedStart(axis, Lerp(total.min, total.preferred, towardPreferred) + spare);
    for (const auto& [member, sizes, scale] : slots) {
        const float share = spare > 0 ? spare * sizes.flexible / total.flexible : 0;
        const float slotSize = Lerp(sizes.min, sizes.preferred, towardPreferred) + share;
        const float size = Controls(axis) ? slotSize : sizes.preferred;
        Place(*member, axis, start + (slotSize - size) * scale * Bias(axis), size, scale);
        start += slotSize * scale + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(const std::vector<Slot>& slots, Axis axis) const {
    for (const auto& [member, sizes, scale] : slots) {
        const bool stretches = Controls(axis) && sizes.flexible > 0;
        const float size = Clamp(Room(axis), sizes.min, stretches ? infinity : sizes.preferred);
        Place(*member, axis, AlignedStart(axis, size * scale), size, scale);
    }
}

} // namespace topsix
