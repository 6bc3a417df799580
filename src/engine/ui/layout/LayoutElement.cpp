#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/RunningComponents.h"
#include "engine/ui/layout/Layout.h"

namespace topsix {

bool LayoutElement::IsIgnored(const SceneObject& object) {
    const LayoutElement* element = FindEnabled<LayoutElement>(object);
    return element && element->ignoreLayout;
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (std::exchange(ignoreLayout, ignore) != ignore)
        MarkGroupDirty();
}

void LayoutElement::OnEnable() {
    MarkGroupDirty();
}

// A mark on an ignored object does not reach its group, which has to close the gap.
void LayoutElement::MarkGroupDirty() {
    MarkLayoutDirty();
    if (ignoreLayout && GetObject() && GetObject()->Parent())
        Layout::MarkDirty(*GetObject()->Parent());
}

} // namespace topsix
