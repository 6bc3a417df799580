#pragma once

#include "engine/assets/Node.h"

namespace topsix {

/// Puts a node together from a parser's events.
class NodeStack {
public:
    /// `place` is an empty list or map, and tells where it begins.
    void Open(Node place) {
        if (open.size() == deepest)
            place.Fail("the data is nested too deeply");
        open.push_back({std::move(place)});
    }

    /// In a map, keys and values take turns.
    void Add(Node node) { (open.empty() ? root : open.back().nodes.emplace_back()) = std::move(node); }

    /// Returns the list or map that is now complete.
    Node Close() {
        auto [place, nodes] = std::move(open.back());
        open.pop_back();
        std::vector<Node::Entry> entries;
        for (std::size_t i = 0; place.IsMap() && i + 1 < nodes.size(); i += 2)
            entries.emplace_back(std::move(nodes[i]), std::move(nodes[i + 1]));
        const Node whole = (place.IsMap() ? Node::Map(std::move(entries)) : Node::List(std::move(nodes))).At(place);
        Add(whole);
        return whole;
    }

    const Node& Root() const { return root; }

private:
    static constexpr std::size_t deepest = 100;
    struct Container {
        Node place;
        std::vector<Node> nodes;
    };

    std::vector<Container> open;
    Node root;
};

} // namespace topsix
