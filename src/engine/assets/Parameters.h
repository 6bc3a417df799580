#pragma once

#include "engine/assets/Node.h"

namespace topsix {

/// The names that `$` can reach at one place of a file: its own, then those of the places around it.
class Parameters {
public:
    explicit Parameters(const Parameters* outer = nullptr) : outer(outer) {}

    void Set(std::string name, Node value) { values.emplace_back(std::move(name), std::move(value)); }
    bool IsEmpty() const { return values.empty() && (!outer || outer->IsEmpty()); }

    /// The scalar with every `$` worked out. One that is a single parameter becomes that value, whatever its kind.
    Node Substitute(const Node& scalar) const;
    /// Takes a name from the front of the text, with the `.key` and `.index` steps that lead into its value.
    Node Take(std::string_view& text, const Node& place) const;

private:
    const Node* Find(std::string_view name) const;
    Node TakeAfterDollar(std::string_view& text, const Node& place) const;

    const Parameters* outer;
    std::vector<std::pair<std::string, Node>> values;
};

} // namespace topsix
