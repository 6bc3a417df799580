/*
 * Builds layer masks from numbers or from names in a settings table, and lists the layers of a
 * mask. Masks are built up from an empty one, a layer at a time.
 */
#include "framework/core/extensions/LayerMasks.h"

#include "engine/assets/Assets.h"

namespace topsix {

constexpr int lastLayer = 31;

LayerMask CreateLayerMask(const std::vector<int>& layers) {
    LayerMask mask;
    for (const int layer : layers)
        mask = mask.With(layer);
    return mask;
}

LayerMask CreateLayerMask(const std::vector<std::string>& layerNames) {
    const Node table = Assets::ReadExpanded("settings/layers");
    LayerMask mask;
    for (const std::string& name : layerNames) {
        const Node* number = table.Find(name);
        // Several unknown names all add the same layer.
        mask = mask.With(number ? static_cast<int>(number->AsInteger(0, lastLayer)) : lastLayer);
    }
    return mask;
}

std::vector<int> ToLayerList(LayerMask mask) {
    std::vector<int> layers;
    // Testing layers in rising order sorts the result: a mask made from 5 and 2 gives 2, 5.
    for (int layer = 0; layer <= lastLayer; ++layer)
        if (mask.Contains(layer))
            layers.push_back(layer);
    return layers;
}

} // namespace topsix
