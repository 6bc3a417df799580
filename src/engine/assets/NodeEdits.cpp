/*
 * Lays one map over another, as when a use of a template changes it. `Overlay` goes through the
 * keys of `top` and recurses into maps; children and components are matched by identity instead,
 * and `edit` reaches into named descendants. Since nodes never change, each step builds new maps
 * and lists along the way to the changed spot and passes the result on to the next step.
 */
#include "engine/assets/NodeEdits.h"

#include <algorithm>
#include <optional>

namespace topsix {
namespace {

using Identify = std::string (*)(const Node&);

// An empty result means that the child has no identity, and `OverlayMatching` then treats it as
// new.
std::string NameOfChild(const Node& child) {
    return child.IsMap() && child["name"].IsScalar() ? child["name"].Text() : "";
}

// `Light` and `{Light: {range: 5}}` have the same identity. A map with several keys, or none, has
// no identity.
std::string ClassOfComponent(const Node& component) {
    if (component.IsMap())
        return component.Entries().size() == 1 ? component.Entries().front().Name() : "";
    return component.IsScalar() ? component.Text() : "";
}

/// Each of `top` goes over the item of the same identity in `base`; returns those that have none.
std::vector<Node> OverlayMatching(std::vector<Node>& base, const Node& top, Identify identify) {
    std::vector<Node> unmatched;
    for (const Node& item : top.Items()) {
        // Without the test for an empty identity, two nameless items would be taken for the same
        // one.
        const auto match = identify(item).empty() ? base.end() : std::ranges::find(base, identify(item), identify);
        if (match == base.end())
            unmatched.push_back(item);
        else if (!item.IsScalar())
            *match = Overlay(*match, item);
    }
    return unmatched;
}

Node Joined(const Node& list, const std::vector<Node>& more) {
    std::vector<Node> items = list.Items();
    items.insert(items.end(), more.begin(), more.end());
    return Node::List(std::move(items)).At(list);
}

/// `object` with `change` applied to its first descendant of that name; empty when it has none.
template <class Change>
std::optional<Node> ChangeDescendant(const Node& object, const std::string& name, const Change& change) {
    std::vector<Node> children = object["children"].Items();
    const auto changed = [&] { return WithEntry(object, {"children", Node::List(children).At(object)}); };
    // All direct children are tried before any of them is searched. If the children are A and B,
    // and A has a B of its own, the outer B is the one changed.
    if (const auto child = std::ranges::find(children, name, NameOfChild); child != children.end()) {
        *child = change(*child);
        return changed();
    }
    for (Node& child : children) {
        if (const std::optional<Node> deeper = ChangeDescendant(child, name, change)) {
            child = *deeper;
            return changed();
        }
    }
    return std::nullopt;
}

template <class Change>
Node ChangeNamed(const Node& object, const Node& name, const Change& change) {
    const std::optional<Node> changed = ChangeDescendant(object, name.Text(), change);
    // Failing on `name` makes the message point to where the name was written, not to the
    // template.
    if (!changed)
        name.Expected("the name of an object in the template");
    return *changed;
}

// Children that match a direct child are merged into it; the rest are appended to the object that
// `slot` names, or to `object` itself if there is no slot or it is ".". With slot `Body`, a new
// child `Hat` ends up under `Body`.
Node OverlayChildren(const Node& object, const Node& top) {
    std::vector<Node> children = object["children"].Items();
    const std::vector<Node> added = OverlayMatching(children, top, NameOfChild);
    const Node merged = WithEntry(object, {"children", Node::List(children).At(top)});
    const auto add = [&](const Node& parent) {
        return WithEntry(parent, {"children", Joined(parent["children"], added)});
    };
    const Node slot = object["slot"];
    return slot.IsNull() || slot.Text() == "." ? add(merged) : ChangeNamed(merged, slot, add);
}

} // namespace

Node WithEntry(const Node& map, Node::Entry entry) {
    std::vector<Node::Entry> entries = map.Entries();
    // A replaced entry keeps its position and a new one goes to the end, so the order of fields
    // survives overlays.
    const auto same = std::ranges::find(entries, entry.Name(), &Node::Entry::Name);
    if (same == entries.end())
        entries.push_back(std::move(entry));
    else
        same->value = std::move(entry.value);
    return Node::Map(std::move(entries)).At(map);
}

Node WithoutKey(const Node& map, std::string_view key) {
    std::vector<Node::Entry> entries = map.Entries();
    std::erase_if(entries, [&](const Node::Entry& entry) { return entry.Name() == key; });
    return Node::Map(std::move(entries)).At(map);
}

Node Overlay(const Node& base, const Node& top) {
    // Only two maps are merged. A list, scalar or null in `top` replaces what was there, and so
    // does a map over a missing key.
    if (!base.IsMap() || !top.IsMap())
        return top;
    Node result = base.At(top);
    for (const auto& [key, value] : top.Entries()) {
        const std::string& name = key.Text();
        if (name == "children") {
            result = OverlayChildren(result, value);
        } else if (name == "components") {
            std::vector<Node> components = result[name].Items();
            const std::vector<Node> added = OverlayMatching(components, value, ClassOfComponent);
            result = WithEntry(result, {key, Joined(Node::List(components).At(value), added)});
        } else if (name.ends_with('+')) {
            // `tags+: [c]` over `tags: [a, b]` gives `tags: [a, b, c]`. If the base has no such
            // list, the new items make one.
            const Node list = Node::Plain(name.substr(0, name.size() - 1)).At(key);
            result = WithEntry(result, {list, Joined(result[list.Text()], value.Items())});
        } else if (name != "edit" && name != "slot") {
            result = WithEntry(result, {key, Overlay(result[name], value)});
        }
    }
    // These two come last, so that they can name objects that were added above.
    const Node edits = top["edit"];
    // Each edit works on the result of the one before it, and its value is a full overlay, so it
    // may contain `children`, `components` or further edits.
    for (const Node::Entry& edit : edits.Entries())
        result = ChangeNamed(result, edit.key, [&](const Node& object) { return Overlay(object, edit.value); });
    // `OverlayChildren` must still see the slot of the base, wherever `slot` stands among the keys
    // of `top`. The new one applies to the next overlay.
    if (const Node* slot = top.Find("slot"))
        result = WithEntry(result, {"slot", *slot});
    return result;
}

} // namespace topsix
