#pragma once

#include "engine/assets/Reflect.h"

#include <cstdint>

namespace topsix {

/// One of the 32 layers by which cameras, lights and casts choose objects. In an asset: its number, or its name in
/// `settings/layers`.
struct Layer {
    Layer(int index = 0) : index(index) {}
    operator int() const { return index; }

    int index;

    bool ReadShorthand(const Node& node, Reader& reader);
    REFLECT(Layer, void, FIELDS(index))
};

/// A set of layers. In an asset: `all`, a layer, a list of layers, or `{except: [layers]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask All() { return {~0u}; }
    static LayerMask Only(int layer) { return {1u << (layer & 31)}; }

    bool Contains(int layer) const { return bits & Only(layer).bits; }
    LayerMask With(int layer) const { return {bits | Only(layer).bits}; }
    LayerMask Without(int layer) const { return {bits & ~Only(layer).bits}; }
    bool operator==(const LayerMask&) const = default;

    bool ReadShorthand(const Node& node, Reader& reader);
    REFLECT(LayerMask, void, FIELDS(bits))
};

} // namespace topsix
