/*
 * Sorts strokes into batches as they are added, then draws each batch with one call. The vertices
 * stay in the order they came, and a batch holds only ranges of them, so joining or merging
 * batches moves no vertices. `Draw` first merges neighbours while there are too many batches, then
 * builds the indices in batch order and empties both lists for the next round.
 */
#include "engine/ui/drawing/UiBatches.h"

#include "engine/render/Renderer.h"
#include "engine/ui/drawing/UiShader.h"

#include <algorithm>
#include <bit>

namespace topsix {
namespace {

constexpr std::size_t wantedBatches = 10;

// A null texture means that the material has none, so it goes with any other. Two different
// textures cannot share a slot.
bool CanShare(const Texture* one, const Texture* other) {
    return !one || !other || one == other;
}

} // namespace

UiBatches::UiBatches() : geometry(MakeUiGeometry()) {}

void UiBatches::Add(const Material& material, std::span<const UiVertex> quads, const Rect& bounds) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), quads.begin(), quads.end());
    // The reference lasts only until the next batch is added, as that may move the list.
    Batch& batch = BatchFor(material, bounds);
    batch.strokes.push_back({bounds, first, static_cast<std::uint32_t>(vertices.size())});
    batch.area += bounds.size.x * bounds.size.y;
}

// Searches from the top down. The material is compared before the overlap, because a stroke may
// cover others of the batch it joins: it is drawn after them anyway. A batch of another material
// that it overlaps ends the search, since going below that one would hide the stroke.
UiBatches::Batch& UiBatches::BatchFor(const Material& material, const Rect& bounds) {
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->material == material)
            return *batch;
        if (std::any_of(batch->strokes.rbegin(), batch->strokes.rend(),
                        [&](const Stroke& stroke) { return stroke.bounds.Overlaps(bounds); }))
            break;
    }
    return batches.emplace_back(Batch{material});
}

bool UiBatches::MergeCheapestPair() {
    // The loop starts at 1, so 0 stands for no pair found.
    std::size_t cheapest = 0;
    float leastWaste = infinity;
    for (std::size_t i = 1; i < batches.size(); ++i) {
        const Material &below = batches[i - 1].material, &above = batches[i].material;
        // Waste is the area of each batch times the features it would gain. With features 1 and
        // area 1000 below, and features 9 and area 200 above, it is 1000 * 1 + 200 * 0 = 1000.
        const float waste = batches[i - 1].area * std::popcount(above.features & ~below.features) +
                            batches[i].area * std::popcount(below.features & ~above.features);
        if (waste < leastWaste && CanShare(below.picture, above.picture) && CanShare(below.atlas, above.atlas)) {
            leastWaste = waste;
            cheapest = i;
        }
    }
    if (cheapest == 0)
        return false;

    Batch &below = batches[cheapest - 1], &above = batches[cheapest];
    below.material = {below.material.features | above.material.features,
                      below.material.picture ? below.material.picture : above.material.picture,
                      below.material.atlas ? below.material.atlas : above.material.atlas};
    // The upper strokes go last, and only neighbours merge, so the order of drawing stays the
    // same.
    below.strokes.insert(below.strokes.end(), above.strokes.begin(), above.strokes.end());
    below.area += above.area;
    batches.erase(batches.begin() + cheapest);
    return true;
}

void UiBatches::Draw(Renderer& renderer, const Mat4& viewProjection) {
    while (batches.size() > wantedBatches && MergeCheapestPair()) {
    }
    const std::vector<Batch> ready = std::exchange(batches, {});
    if (ready.empty())
        return;

    std::vector<std::uint32_t> indices;
    indices.reserve(vertices.size() / 4 * 6);
    std::vector<int> starts{0};
    for (const Batch& batch : ready) {
        // Two triangles for each quad, sharing the diagonal from its first corner to its third.
        for (const Stroke& stroke : batch.strokes)
            for (std::uint32_t quad = stroke.firstVertex; quad < stroke.endVertex; quad += 4)
                indices.insert(indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
        starts.push_back(static_cast<int>(indices.size()));
    }
    geometry.SetVertices(vertices);
    geometry.SetIndices(indices);
    vertices.clear();

    for (std::size_t i = 0; i < ready.size(); ++i) {
        const Material& material = ready[i].material;
        const gl::Program& program = ProgramFor(material.features);
        program.Use();
        program.Set("viewProjection", viewProjection);
        // The atlas has texture unit 1. `picture` is not set, as a GL sampler starts out at unit
        // 0.
        program.Set("atlas", 1);
        if (material.atlas)
            renderer.Bind(*material.atlas, 1);
        if (material.picture)
            renderer.Bind(*material.picture, 0);
        renderer.Draw(geometry, starts[i], starts[i + 1] - starts[i]);
    }
}

// Programs are compiled at first use and kept by their feature bits.
const gl::Program& UiBatches::ProgramFor(unsigned features) {
    const auto found = programs.find(features);
    return (found != programs.end() ? found : programs.emplace(features, CompileUiShader(features)).first)->second;
}

} // namespace topsix
