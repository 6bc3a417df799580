#pragma once

#include "engine/scene/Component.h"

namespace topsix {

/// The base of components that take part in layout, as a `LayoutSource`, a `LayoutController` or both. It marks its
/// layout as dirty when it is switched, resized or given another parent; overrides of these hooks call them first.
class LayoutComponent : public Component {
public:
    /// Does nothing on an inactive object, which is laid out when it comes back.
    void MarkLayoutDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectResized() override;
    void OnParentChanged() override;

    /// For the setter of a field that layout depends on.
    template <class T>
    void SetForLayout(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        MarkLayoutDirty();
    }

    REFLECT(LayoutComponent, Component)
};

} // namespace topsix
