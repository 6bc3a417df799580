#pragma once

#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace topsix {

LayerMask CreateLayerMask(const std::vector<int>& layers);
/// A name that `settings/layers` lacks stands for layer 31.
LayerMask CreateLayerMask(const std::vector<std::string>& layerNames);
/// Ascending.
std::vector<int> ToLayerList(LayerMask mask);

inline LayerMask Add(LayerMask mask, LayerMask added) {
    return {mask.bits | added.bits};
}
inline LayerMask Remove(LayerMask mask, LayerMask removed) {
    return {mask.bits & ~removed.bits};
}

} // namespace topsix
