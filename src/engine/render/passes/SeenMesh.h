#pragma once

#include "engine/render/scene/CameraView.h"
#include "engine/render/scene/MeshRenderer.h"

#include <bitset>
#include <span>

namespace topsix {

/// One bit for the mesh's own space, then one for each bone.
using SlotSet = std::bitset<Mesh::maxBones + 1>;

/// A renderer as a camera sees it in this frame.
struct SeenMesh {
    const MeshRenderer* renderer = nullptr;
    SlotSet shownSlots;
    bool mirrored = false;
    /// Of the sphere around it.
    float depth = 0, radius = 0;
    float pixelsPerUnit = 0;
    int level = 0;
};

/// The renderers in view, each with the level of detail for its size. When that makes too many triangles for one
/// picture, all count as smaller than they are.
std::vector<SeenMesh> FindSeenMeshes(const CameraView& view, std::span<MeshRenderer* const> renderers);

} // namespace topsix
