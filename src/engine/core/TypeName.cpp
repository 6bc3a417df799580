/*
 * Turns a type's mangled name into a readable one, falling back to the raw name when demangling
 * fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace topsix {

std::string TypeName(const std::type_info& id) {
    // The demangler allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : id.name();
    using Swap = std::pair<std::string_view, std::string_view>;
    // The order counts: topsix:: must go before its colons become a point.
    for (const auto& [from, to] : {Swap{"topsix::", ""}, Swap{"(anonymous namespace)::", ""}, Swap{"::", "."}})
        for (std::size_t at; (at = name.find(from)) != name.npos;)
            name.replace(at, from.size(), to);
    return name;
}

} // namespace topsix
