/*
 * Turns the address of a member into the name and the written node of its field, so that a refused
 * value is reported where it was authored.
 */
#include "engine/assets/Checker.h"

#include "engine/assets/Type.h"

#include <fmt/core.h>

namespace topsix {

// Compares addresses within this instance. The result is empty when the member is not a listed
// field.
std::string_view Checker::NameOf(const void* field) const {
    for (const Field& each : type.fields)
        if (each.addressIn(const_cast<void*>(instance)) == field)
            return each.name;
    return {};
}

Node Checker::NodeOf(const void* field) const {
    const Node* written = node.IsMap() ? node.Find(NameOf(field)) : nullptr;
    return written ? *written : node;
}

void Checker::Fail(const void* field, std::string_view expected) const {
    const std::string_view name = NameOf(field);
    NodeOf(field).Fail(fmt::format("{}{}{}: expected {}", type.name, name.empty() ? "" : ".", name, expected));
}

void Checker::FailRange(const void* field, double min, double max) const {
    Fail(field, fmt::format("a number from {:g} to {:g}", min, max));
}

} // namespace topsix
