#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Node.h"
#include "engine/assets/Reader.h"

#include <type_traits>

/// The run's content. A path is relative to `assets/` and has no extension: "settings/palette".
/// Faulty content throws `DataError`.
namespace topsix::Assets {

/// Whether there is a YAML file at the path.
bool Exists(std::string_view path);
/// The paths of the YAML files in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder);
/// The file as it is written.
Node ReadSource(std::string_view path);
/// The file with its templates, parameters and repeats worked out.
Node ReadExpanded(std::string_view path);

/// Makes up a file for this run, in place of any real one. For tests.
void Provide(std::string path, const std::string& yaml);
/// Replaces one value of a file before it is first read. `field` may go deeper with points and list indices.
void Override(std::string path, std::string field, const std::string& yaml);

/// How to make an asset of one class.
struct Loader {
    WantedType wanted;
    Ref<Asset> (*loadFile)(const std::string& path);

    template <class T>
    static Loader Of() {
        if constexpr (std::is_null_pointer_v<std::remove_cv_t<decltype(T::LoadFile)>>)
            return {WantedType::Of<T>(), nullptr};
        else
            return {WantedType::Of<T>(), [](const std::string& path) -> Ref<Asset> { return T::LoadFile(path); }};
    }
};
/// From a path, or from fields written in place. A `type` key picks a derived class.
Ref<Asset> Load(const Node& pathOrFields, const Loader& loader);
Ref<Asset> Copy(const Asset& original);

/// The run's one asset of that path. `T` must be in the list of types.
template <class T>
Ref<T> Load(std::string path) {
    return std::static_pointer_cast<T>(Load(Node::Plain(std::move(path)), Loader::Of<T>()));
}

/// A new asset of the same class, name and fields.
template <class T>
Ref<T> CopyOf(const T& original) {
    return std::static_pointer_cast<T>(Copy(original));
}

} // namespace topsix::Assets
