#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Math.h"

namespace topsix {

class Limb;
class SceneObject;

/// The objects that one animator moves, each with the place in which it was found, and the mixing of clips onto them.
class Skeleton {
public:
    /// For each of a clip's bones, its number here; -1 for one that is missing.
    using Binding = std::vector<int>;

    explicit Skeleton(SceneObject& root);

    /// Finds the clip's bones, once. One that is missing is logged.
    const Binding& Bind(const Ref<AnimationClip>& clip);

    /// Mixes a clip into the layer being built: a weight of 1 replaces what is there. Without a clip, mixes in the
    /// rest.
    void Mix(const Ref<AnimationClip>& clip, float time, float weight);
    /// Adds that layer to those before it.
    void EndLayer();
    /// Moves the objects, and starts afresh.
    void Apply();

    /// The object at the end of a limb; null when there is none of that name.
    SceneObject* LimbEnd(std::string_view name);
    void SolveLimbs();

private:
    struct Place {
        Vec3 position{0};
        Quat rotation = noRotation;
        Vec3 scale{1};
        bool shown = true;
    };
    struct Bone {
        Handle<SceneObject> object;
        Place rest, clip, layer, total;
        bool moves = false, turns = false, scales = false;
    };

    int Add(SceneObject& object);

    SceneObject& root;
    std::vector<Bone> bones;
    std::vector<Handle<Limb>> limbs;
    std::map<Ref<AnimationClip>, Binding> bindings;
};

} // namespace topsix
