#pragma once

#include "engine/render/mesh/MeshGeometry.h"
#include "engine/render/passes/SeenMesh.h"
#include "engine/render/scene/QuadBatch.h"

#include <variant>

namespace topsix {

class Canvas;
class Light;
struct RenderSettings;

/// All that one camera may draw.
struct SceneContent {
    const RenderSettings& settings;
    std::vector<MeshRenderer*> renderers;
    std::vector<Light*> lights;
    std::vector<const Canvas*> canvases;
    std::vector<QuadBatch> quads;
};

/// One draw call: a section of a mesh, for any number of renderers.
struct MeshBatch {
    /// What renderers must agree in to be drawn together.
    struct Key {
        const Mesh* mesh;
        int level;
        int section;
        SlotSet shownSlots;
        Blend blend;
        bool unlit;
        bool mirrored;
        int layer;

        bool operator==(const Key&) const = default;
    };
    struct Instance {
        const MeshRenderer* renderer;
        Color color;
    };

    Key key;
    std::vector<Instance> instances;
    /// Where the first instance lies in `DrawList::records`.
    int firstRecord = 0;

    const MeshSection& Section() const { return key.mesh->Geometry(key.level).sections[key.section]; }
    int RecordSize() const { return 1 + 3 * int(Section().indices.size()); }
};

/// What a camera sees, culled, batched and in drawing order. It needs no GL context, and is good for one frame.
struct DrawList {
    using Transparent = std::variant<MeshBatch, const QuadBatch*, const Canvas*>;

    DrawList(const CameraView& view, const SceneContent& content);

    /// Near things first, so that they spare the shading of what they hide.
    std::vector<MeshBatch> opaque;
    std::vector<Transparent> transparent;
    /// For each instance its colour, then for each slot the three rows of its matrix.
    std::vector<Vec4> records;
};

} // namespace topsix
