#pragma once

#include "engine/render/gl/Geometry.h"
#include "engine/render/passes/DrawList.h"

namespace topsix {

/// One level of one mesh on the device. It keeps a run of indices for each set of shown bones that has been asked for.
class MeshBuffers {
public:
    struct Run {
        const MeshSection* section;
        SlotSet slots;
        int first, count;
    };

    explicit MeshBuffers(const MeshGeometry& source);

    /// Good until the next call.
    const Run& RunOf(const MeshSection& section, const SlotSet& slots);

    gl::Geometry geometry;

private:
    std::vector<Run> runs;
    std::vector<std::uint32_t> indices;
};

} // namespace topsix
