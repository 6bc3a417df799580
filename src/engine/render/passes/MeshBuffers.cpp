/*
 * Uploads the vertices of a mesh level once, and its indices again whenever a section is asked for
 * with a new set of shown slots.
 */
#include "engine/render/passes/MeshBuffers.h"

namespace topsix {

namespace {

constexpr std::size_t mostRuns = 48;

using Kind = gl::Attribute::Kind;

} // namespace

MeshBuffers::MeshBuffers(const MeshGeometry& source)
    : geometry(sizeof(MeshVertex), {{3, offsetof(MeshVertex, position)},
                                    {4, offsetof(MeshVertex, normal), Kind::Byte},
                                    {4, offsetof(MeshVertex, color), Kind::Fraction},
                                    {4, offsetof(MeshVertex, tint), Kind::Fraction},
                                    {4, offsetof(MeshVertex, fade), Kind::Byte}}) {
    geometry.SetVertices(source.vertices);
}

const MeshBuffers::Run& MeshBuffers::RunOf(const MeshSection& section, const SlotSet& slots) {
    for (const Run& run : runs)
        if (run.section == &section && run.slots == slots)
            return run;
    // Runs and indices are dropped together, since a run is only a range of the index array. Runs
    // still needed are built anew when next asked for.
    if (runs.size() == mostRuns) {
        runs.clear();
        indices.clear();
    }
    // If 900 indices are stored and the shown slots hold 60, the run gets first 900 and count 60,
    // and earlier runs keep their offsets.
    const int first = std::ssize(indices);
    for (std::size_t slot = 0; slot < section.indices.size(); ++slot)
        if (slots[slot])
            indices.insert(indices.end(), section.indices[slot].begin(), section.indices[slot].end());
    geometry.SetIndices(indices);
    return runs.emplace_back(Run{&section, slots, first, int(indices.size()) - first});
}

} // namespace topsix
