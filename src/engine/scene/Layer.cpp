/*
 * Reads layers and layer masks from their short forms in assets, the mask building on the single
 * layer.
 */
#include "engine/scene/Layer.h"

#include "engine/assets/Assets.h"

namespace topsix {

bool Layer::ReadShorthand(const Node& node, Reader&) {
    // Anything but a number is looked up as a name in the settings.
    const Node number = node.IsNumber() ? node : Assets::ReadExpanded("settings/layers")[node.Text()];
    if (number.IsNull())
        node.Expected("a number or a name from settings/layers");
    index = static_cast<int>(number.AsInteger(0, 31));
    return true;
}

bool LayerMask::ReadShorthand(const Node& node, Reader& reader) {
    if (node.IsMap()) {
        node.AllowOnly({"except"});
        ReadShorthand(node["except"], reader);
        // Excluding layer 3 reads bits 0x8 and inverts them to 0xFFFFFFF7.
        bits = ~bits;
    } else if (node.IsScalar() && node.Text() == "all") {
        *this = All();
    } else {
        // The listed layers replace a default mask instead of adding to it.
        bits = 0;
        for (const Node& name : node.IsScalar() ? std::vector{node} : node.Items()) {
            Layer layer;
            layer.ReadShorthand(name, reader);
            *this = With(layer);
        }
    }
    return true;
}

} // namespace topsix
