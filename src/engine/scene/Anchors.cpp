/*
 * Reads rectangle corners from an asset, as left, bottom, right and top. ReadAnchor deals with
 * missing nodes and names itself and leaves lists to ReadCorners.
 */
#include "engine/scene/Anchors.h"

#include "engine/assets/Codec.h"

#include <fmt/format.h>

namespace topsix {
namespace {

// The first two numbers are the lower left corner, the last two the upper right. Where they agree
// on an axis the anchor is a point there; where they differ it stretches, as top-edge does across
// the width.
const std::pair<std::string_view, Vec4> namedAnchors[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},        {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},       {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},          {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"fill", {0, 0, 1, 1}},
    {"top-edge", {0, 1, 1, 1}},           {"bottom-edge", {0, 0, 1, 0}},
    {"left-edge", {0, 0, 0, 1}},          {"right-edge", {1, 0, 1, 1}},
    {"row", {0, 0.5f, 1, 0.5f}},          {"column", {0.5f, 0, 0.5f, 1}},
};

} // namespace

Vec4 ReadCorners(const Node& node, Reader& reader) {
    // A pair is used for both corners: [0.2, 0.8] becomes 0.2, 0.8, 0.2, 0.8.
    if (node.IsList() && node.Items().size() == 2) {
        Vec2 both{0};
        ReadValue(both, node, reader);
        return {both, both};
    }
    Vec4 corners{0};
    ReadValue(corners, node, reader);
    return corners;
}

Vec4 ReadAnchor(const Node& node, Reader& reader) {
    if (node.IsNull())
        return Vec4(0.5f);
    if (!node.IsScalar())
        return ReadCorners(node, reader);
    std::vector<std::string_view> names;
    // Names are gathered during the search, so after a miss the error can list them all.
    for (const auto& [name, corners] : namedAnchors)
        if (names.emplace_back(name) == node.Text())
            return corners;
    node.Expected(fmt::format("one of {}", fmt::join(names, ", ")));
}

} // namespace topsix
