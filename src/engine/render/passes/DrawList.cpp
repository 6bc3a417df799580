/*
 * Turns what a camera sees into batches and the flat array of records that the mesh shader reads.
 * Mesh sections, quad batches and canvases become entries with a sort key; solid and see-through
 * ones are sorted apart, then merged into instanced batches where that is possible. Records are
 * written last, when the batches have their final instances, since the shader steps through them
 * as one unbroken block. Quad batches and canvases are held by pointer, so the SceneContent must
 * outlive the list.
 */
#include "engine/render/passes/DrawList.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>

namespace topsix {

namespace {

// Sorted ascending by order, then by depth. Transparent entries store their depth negated, which
// puts the farthest first.
struct Entry {
    int order;
    float depth;
    DrawList::Transparent what;
};

SlotSet SlotsOf(const MeshSection& section) {
    SlotSet slots;
    for (std::size_t slot = 0; slot < section.indices.size(); ++slot)
        slots[slot] = !section.indices[slot].empty();
    return slots;
}

// Takes the greater of the two blends, so it relies on the order of Blend's values. An opaque
// section whose colour has alpha 0.5 becomes Transparent; other blends stay as they are.
Blend BlendOf(const MeshSection& section, const Material& material, Color color) {
    const Blend blend = std::max(section.kind.blend, material.blend);
    return blend == Blend::Opaque && color.a < 1 ? Blend::Transparent : blend;
}

/// The glass and glows of a large set may lie far from its middle.
float SortingDepth(const SeenMesh& seen, const MeshSection& section, const CameraView& view) {
    // Negated by the caller, this becomes minus infinity: shadows come first among the entries of
    // their order and lie side by side, where MatchAtEnd can merge them.
    if (section.kind.shadow)
        return infinity;
    return section.bounds.IsEmpty() ? seen.depth
                                    : view.Depth(seen.renderer->GetObject()->TransformPoint(section.bounds.Center()));
}

void AddSections(const SeenMesh& seen, const CameraView& view, std::vector<Entry>& opaque,
                 std::vector<Entry>& transparent) {
    const MeshRenderer& renderer = *seen.renderer;
    const std::vector<MeshSection>& sections = renderer.mesh->Geometry(seen.level).sections;
    for (int index = 0; index < std::ssize(sections); ++index) {
        const MeshSection& section = sections[index];
        const Material& material = renderer.MaterialAt(section.kind.material);
        const Color color = section.kind.material == 0 ? renderer.GetColor() : material.color;
        // Masking out slots for which this section has no indices lets renderers share a batch
        // when they differ only in bones that play no part here.
        const SlotSet slots = seen.shownSlots & SlotsOf(section);
        if (color.a <= 0 || slots.none())
            continue;
        const Blend blend = BlendOf(section, material, color);
        MeshBatch batch{{renderer.mesh.get(), seen.level, index, slots, blend, material.unlit, seen.mirrored,
                         renderer.GetObject()->layer},
                        {{&renderer, color}}};
        // Shiny sections get order 0 and precede the rest at 1. Depth plus radius is the far side
        // of the sphere: a set at depth 10 with radius 20 counts as 30 and comes after a figure at
        // 12 with radius 1.
        if (blend == Blend::Opaque)
            opaque.push_back({!section.kind.shiny, seen.depth + seen.radius, std::move(batch)});
        else
            transparent.push_back({material.order, -SortingDepth(seen, section, view), std::move(batch)});
    }
}

void AddOthers(const SceneContent& content, const CameraView& view, std::vector<Entry>& transparent) {
    for (const QuadBatch& batch : content.quads) {
        if (batch.quads.empty() || !view.layers.Contains(batch.layer))
            continue;
        Bounds bounds;
        for (const WorldQuad& quad : batch.quads) {
            const Vec3 reach = glm::abs(quad.right) + glm::abs(quad.up);
            bounds.Add(Bounds{quad.center - reach, quad.center + reach});
        }
        if (view.Sees(bounds))
            transparent.push_back({batch.order, -view.Depth(bounds.Center()), &batch});
    }
    for (const Canvas* canvas : content.canvases)
        if (const SceneObject& object = *canvas->GetObject(); view.layers.Contains(object.layer))
            transparent.push_back({canvas->sortingOrder, -view.Depth(object.Position()), canvas});
}

void Sort(std::vector<Entry>& entries) {
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return std::pair(entry.order, entry.depth); });
}

/// The batch that can take this one in without a change to the picture, or null.
MeshBatch* MatchAtEnd(std::vector<DrawList::Transparent>& items, const MeshBatch& batch) {
    // A shadow may pass over other shadows to reach its match. Anything else in between ends the
    // search, since joining an earlier batch would change what covers what.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        auto* other = std::get_if<MeshBatch>(&*item);
        if (!other || other->key == batch.key)
            return other;
        if (!other->Section().kind.shadow || !batch.Section().kind.shadow)
            break;
    }
    return nullptr;
}

void WriteRecords(MeshBatch& batch, std::vector<Vec4>& records) {
    batch.firstRecord = std::ssize(records);
    const int slotCount = std::ssize(batch.Section().indices);
    for (const auto& [renderer, color] : batch.instances) {
        records.emplace_back(color.r, color.g, color.b, color.a);
        const std::size_t first = records.size();
        // With 3 slots an instance takes 1 + 9 records, as RecordSize says. Hidden slots keep
        // their place, so that slot n is found at 3 * n.
        records.resize(first + 3 * slotCount);
        for (int slot = 0; slot < slotCount; ++slot) {
            if (!batch.key.shownSlots[slot])
                continue;
            const Mat4& matrix = renderer->Carrier(slot - 1).LocalToWorld();
            // The matrix is indexed by column first, hence the swapped indices. The bottom row of
            // an affine matrix is constant and is left out.
            for (int row = 0; row < 3; ++row)
                records[first + 3 * slot + row] = {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
        }
    }
}

} // namespace

DrawList::DrawList(const CameraView& view, const SceneContent& content) {
    std::vector<Entry> solid, seeThrough;
    for (const SeenMesh& seen : FindSeenMeshes(view, content.renderers))
        AddSections(seen, view, solid, seeThrough);
    AddOthers(content, view, seeThrough);
    Sort(solid);
    Sort(seeThrough);

    for (Entry& entry : solid) {
        MeshBatch& batch = std::get<MeshBatch>(entry.what);
        // The depth test settles what hides what among solid things, so an equal batch anywhere in
        // the list will do. It keeps the place of its first instance.
        if (const auto same = std::ranges::find(opaque, batch.key, &MeshBatch::key); same != opaque.end())
            same->instances.push_back(batch.instances.front());
        else
            opaque.push_back(std::move(batch));
    }
    for (Entry& entry : seeThrough) {
        const auto* batch = std::get_if<MeshBatch>(&entry.what);
        if (MeshBatch* same = batch ? MatchAtEnd(transparent, *batch) : nullptr)
            same->instances.push_back(batch->instances.front());
        else
            transparent.push_back(std::move(entry.what));
    }

    for (MeshBatch& batch : opaque)
        WriteRecords(batch, records);
    for (Transparent& item : transparent)
        if (auto* batch = std::get_if<MeshBatch>(&item))
            WriteRecords(*batch, records);
}

} // namespace topsix
