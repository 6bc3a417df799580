#pragma once

#include "engine/assets/Node.h"
#include "engine/assets/Object.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace topsix {

/// From each original to its copy, so that references inside a copy point into the copy.
using CopyMap = std::unordered_map<const Tracked*, Object*>;

/// What can be done with a value whose C++ type the caller does not know. See `Codec`.
struct ValueOps {
    void (*read)(void* value, const Node& node, Reader& reader);
    Node (*write)(const void* value);
    void (*copy)(void* to, const void* from, const CopyMap& copies);
};

struct Field {
    std::string_view name;
    void* (*addressIn)(void* instance);
    const ValueOps* ops;
};

struct Method {
    std::string_view name;
    /// Null for a method without an argument.
    const std::type_info* argumentType;
    void (*call)(Object& target, void* argument);
    /// Null when the argument is of a type that cannot be written in an asset.
    std::shared_ptr<void> (*readArgument)(const Node& node, Reader& reader);
};

/// What `REFLECT` declared about a class, its bases' part included. `instance` is the address of the whole object.
struct Type {
    /// As assets write it: "Button", "Contestants.Contestant".
    std::string name;
    const std::type_info* id = nullptr;
    std::vector<Field> fields;
    /// So many of the fields, at the front, are the bases'.
    std::size_t inheritedFieldCount = 0;
    std::vector<Method> methods;
    /// Null unless the class is a concrete `Object`.
    Object* (*create)() = nullptr;
    bool (*readShorthand)(void* instance, const Node& node, Reader& reader) = nullptr;
    std::vector<void (*)(const void* instance, const Checker& check)> checks;

    const Method* FindMethod(std::string_view method) const;

    /// Sets the fields that the node names and leaves the others.
    void Read(void* instance, const Node& node, Reader& reader) const;
    Node Write(const void* instance) const;
    void Copy(void* to, const void* from, const CopyMap& copies) const;
};

/// The list of the classes that assets can name and that can be copied. `AddTypes` in `Describe.h` fills it.
namespace Types {
void Add(const Type& type);
/// Null when it is not listed.
const Type* Find(std::string_view name);
const Type* Find(const std::type_info& id);
/// Fails at the node when it names no listed class.
const Type& Named(const Node& name);
/// The class's name with its namespaces below `topsix`, joined by points.
std::string NameOf(const std::type_info& id);
} // namespace Types

/// The address that `Type` wants.
inline void* InstanceOf(Object& object) {
    return dynamic_cast<void*>(&object);
}
inline const void* InstanceOf(const Object& object) {
    return dynamic_cast<const void*>(&object);
}

} // namespace topsix
