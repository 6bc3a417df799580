#pragma once

#include "engine/scene/Component.h"

namespace topsix {

/// Fades or disables all the UI on its object and below it. Groups inside groups add up.
class CanvasGroup final : public Component {
public:
    /// What the groups above an object make of it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksPointers = true;
    };

    /// Counts from 0 to 1; a tween may overshoot that.
    float alpha = 1;
    /// When false the widgets still catch pointers, but do not react.
    bool interactable = true;
    /// When false pointers pass through to what lies beneath.
    bool blocksPointers = true;
    bool ignoreParentGroups = false;

    /// The effect on an object of its own group and all above it; none on null.
    static Effect EffectOn(const SceneObject* object);
    /// The same for a walk down the hierarchy, which knows the effect on the parent.
    static Effect EffectOn(const SceneObject& object, Effect onParent);

    void Check(const Checker& check) const;

    REFLECT(CanvasGroup, Component, FIELDS(alpha, interactable, blocksPointers, ignoreParentGroups))
};

} // namespace topsix
