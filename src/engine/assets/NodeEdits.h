#pragma once

#include "engine/assets/Node.h"

namespace topsix {

/// The map with this entry in place of the one of the same key, or else at its end.
Node WithEntry(const Node& map, Node::Entry entry);
Node WithoutKey(const Node& map, std::string_view key);

/// `top` laid over `base`, as the keys beside `use` are laid over a template.
Node Overlay(const Node& base, const Node& top);

} // namespace topsix
