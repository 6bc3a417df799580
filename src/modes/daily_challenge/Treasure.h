#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace topsix {

class ParticleSystem;

/// The chest of the treasure room, which pops up in the intro and opens at the win.
class Treasure : public Component {
public:
    Handle<ParticleSystem> popParticleSystem, openParticleSystem;
    /// The chest's visible part.
    Handle<SceneObject> display;
    /// The lid, turned about the vertical axis.
    Handle<SceneObject> doorTransform;
    float doorOpenStart = 0;
    float doorOpenEnd = 140;
    std::vector<Handle<SceneObject>> visualObjects;

    void Hide();
    void Pop();
    void Open(float duration);
    void SetLayer(int layer);

    REFLECT(Treasure, Component,
            FIELDS(popParticleSystem, openParticleSystem, display, doorTransform, doorOpenStart, doorOpenEnd,
                   visualObjects))
};

} // namespace topsix
