/*
 * Builds the table through which instances of a reflected class are read, written, copied, called
 * and checked by untyped pointer. `TypeOf` keeps one `Type` per class and has `Build` fill it on
 * first use. `Build` walks the class chain with `AddLevel`, base first, which appends fields,
 * methods and checks to the same `Type`. Fields point to the value functions in `opsOf`, and
 * `Codec` sends a nested record back through `TypeOf`, so records of records need no further code.
 */
#pragma once

#include "engine/assets/Codec.h"

#include <boost/describe/members.hpp>

/// Turns `REFLECT` declarations into `Type`s. This is slow to compile and needs every field's type complete, so
/// include it only from source files that list types or read and write records.
namespace topsix {

// A class that merely inherits `Reflected` satisfies this too; `Build` then starts at the class
// that name stands for.
template <class T>
concept Reflectable = requires {
    typename T::Reflected;
};

namespace describe {

// One constant table per value type. Fields keep its address, so it has to be a variable with
// static lifetime and not a temporary.
template <class T>
inline constexpr ValueOps opsOf{
    [](void* value, const Node& node, Reader& reader) { ReadValue(*static_cast<T*>(value), node, reader); },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const CopyMap& copies) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    }};

template <class Pointer>
struct Signature;
// The `void` after `Args` is what element 0 falls back on: `void (X::*)()` gives `void`, and `void
// (X::*)(const Hit&)` gives `Hit`. `safe` is deduced, so `noexcept` methods match as well.
template <class Result, class Class, bool safe, class... Args>
struct Signature<Result (Class::*)(Args...) noexcept(safe)> {
    static_assert(sizeof...(Args) <= 1, "a listed method takes at most one argument");
    using Argument = std::tuple_element_t<0, std::tuple<std::remove_cvref_t<Args>..., void>>;
};
template <class Result, class Class, bool safe, class... Args>
struct Signature<Result (Class::*)(Args...) const noexcept(safe)> : Signature<Result (Class::*)(Args...)> {};

template <class Owner, auto pointer>
Method MethodOf(std::string_view name) {
    using Argument = typename Signature<decltype(pointer)>::Argument;
    Method method{name, nullptr, nullptr, nullptr};
    if constexpr (std::is_void_v<Argument>) {
        method.call = [](Object& target, void*) { (static_cast<Owner&>(target).*pointer)(); };
    } else {
        method.argumentType = &typeid(Argument);
        method.call = [](Object& target, void* argument) {
            (static_cast<Owner&>(target).*pointer)(*static_cast<Argument*>(argument));
        };
        // Without a codec or a default constructor `readArgument` stays null: the method can still
        // be called from code, but its argument cannot be read from data.
        if constexpr (HasCodec<Argument> && std::is_default_constructible_v<Argument>) {
            method.readArgument = [](const Node& node, Reader& reader) {
                // Made from an `Argument*`, the pointer remembers how to delete an `Argument`,
                // although its own type is `void`.
                std::shared_ptr<void> argument(new Argument());
                ReadValue(*static_cast<Argument*>(argument.get()), node, reader);
                return argument;
            };
        }
    }
    return method;
}

// `instance` must point to a `T` itself, not to one of its bases, because a cast from `void*`
// adjusts nothing. Hence inherited fields are reached through `T` too.
template <class T, template <class...> class List, class... Members>
void AddFields(Type& type, List<Members...>) {
    (type.fields.push_back({Members::name,
                            [](void* instance) -> void* { return &(static_cast<T*>(instance)->*Members::pointer); },
                            &opsOf<std::remove_reference_t<decltype(std::declval<T&>().*Members::pointer)>>}),
     ...);
}

template <class Owner, template <class...> class List, class... Members>
void AddMethods(Type& type, List<Members...>) {
    (type.methods.push_back(MethodOf<Owner, Members::pointer>(Members::name)), ...);
}

template <class T, class Owner>
void AddLevel(Type& type) {
    namespace bd = boost::describe;
    using Base = typename Owner::ReflectedBase;
    if constexpr (!std::is_void_v<Base>)
        AddLevel<T, typename Base::Reflected>(type);
    // Overwritten at each level, so the value of the most derived class remains. With two fields
    // in the base and three in `T` it is first 0, then 2, and `fields` ends with five.
    type.inheritedFieldCount = type.fields.size();
    AddFields<T>(type, bd::describe_members<Owner, bd::mod_any_access>());
    if constexpr (std::derived_from<Owner, Object>)
        AddMethods<Owner>(type, bd::describe_members<Owner, bd::mod_any_access | bd::mod_function>());
    // Each class's own `Check` runs, so none has to call its base's.
    if constexpr (requires {
                      { &Owner::Check } -> std::same_as<void (Owner::*)(const Checker&) const>;
                  })
        type.checks.push_back(
            [](const void* instance, const Checker& check) { static_cast<const T*>(instance)->Owner::Check(check); });
}

template <class T>
Type Build() {
    Type type;
    type.name = Types::NameOf(typeid(T));
    type.id = &typeid(T);
    AddLevel<T, typename T::Reflected>(type);
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>)
        type.create = []() -> Object* { return new T(); };
    if constexpr (requires { &T::ReadShorthand; })
        type.readShorthand = [](void* instance, const Node& node, Reader& reader) {
            return static_cast<T*>(instance)->ReadShorthand(node, reader);
        };
    return type;
}

} // namespace describe

template <Reflectable T>
const Type& TypeOf() {
    // Made once and kept until the program ends, so references to it stay valid. `Build` only
    // takes the addresses of the fields' functions, so a record that contains a list of its own
    // type does not come back here while it is being built.
    static const Type type = describe::Build<T>();
    return type;
}

/// Puts components and data assets in the list of types. Plain records need no listing.
template <Reflectable... Classes>
void AddTypes() {
    (Types::Add(TypeOf<Classes>()), ...);
}

/// A map of fields; in an asset also a list of them in their declared order.
template <Reflectable T>
struct Codec<T> {
    static void Read(T& value, const Node& node, Reader& reader) { TypeOf<T>().Read(&value, node, reader); }
    static Node Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(T& to, const T& from, const CopyMap& copies) {
        // Assignment first, for what a shorthand has worked out beside the listed fields.
        if constexpr (std::is_copy_assignable_v<T>)
            to = from;
        TypeOf<T>().Copy(&to, &from, copies);
    }
};

} // namespace topsix
