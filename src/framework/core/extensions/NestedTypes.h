#pragma once

#include <typeindex>
#include <vector>

namespace topsix {

/// How a class makes its nested classes known: `using NestedTypes = TypeList<Intro, Outro>`.
template <class... Classes>
struct TypeList {};

/// The nested classes of `T`, then those of each of them in turn, and last `T` itself.
template <class T>
std::vector<std::type_index> GetNestedTypesRecursively(bool addThisOne = true) {
    std::vector<std::type_index> all;
    if constexpr (requires { typename T::NestedTypes; }) {
        [&]<class... Nested>(TypeList<Nested...>) {
            all = {typeid(Nested)...};
            const std::vector<std::vector<std::type_index>> deeper{GetNestedTypesRecursively<Nested>(false)...};
            for (const auto& types : deeper)
                all.insert(all.end(), types.begin(), types.end());
        }(typename T::NestedTypes());
    }
    if (addThisOne)
        all.emplace_back(typeid(T));
    return all;
}

} // namespace topsix
