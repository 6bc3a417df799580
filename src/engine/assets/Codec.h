/*
 * Chooses at compile time how each type of field is read, saved and copied. Callers go through
 * `ReadValue`, `WriteValue` and `CopyValue`, which pick the matching `Codec` and fall back when it
 * has no `Write` or `Copy`. Codecs of containers call these three again for their elements, so
 * nested types work without code of their own. A `CopyMap` is passed down all the way, so that
 * references deep inside a copied object can be turned to the copies.
 */
#pragma once

#include "engine/assets/Lazy.h"
#include "engine/assets/Type.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Rect.h"

#include <boost/describe/enumerators.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <span>

namespace topsix {

/// How a field of type `T` is read, and where it differs from the default, saved and copied:
///
///     static void Read(T& value, const Node& node, Reader& reader);
///     static Node Write(const T& value);                              // without it, null
///     static void Copy(T& to, const T& from, const CopyMap& copies);  // without it, assignment
template <class T>
struct Codec;

// The primary `Codec` is only declared, and `sizeof` of an incomplete type does not compile, so
// this is false for a type without a specialization.
template <class T>
concept HasCodec = requires {
    sizeof(Codec<T>);
};

template <class T>
void ReadValue(T& value, const Node& node, Reader& reader) {
    // Gives a readable message in place of an error about an incomplete `Codec`.
    static_assert(HasCodec<T>, "a listed field needs a complete type with REFLECT, REFLECT_ENUM or a Codec");
    Codec<T>::Read(value, node, reader);
}

// A type without `Write`, such as `Quat` or `Rect`, yields a null node.
template <class T>
Node WriteValue(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); })
        return Codec<T>::Write(value);
    else
        return {};
}

// Assignment is enough for plain values. A type that holds references to objects needs a `Copy`,
// or the copy would still point at the original's objects.
template <class T>
void CopyValue(T& to, const T& from, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Copy(to, from, copies); })
        Codec<T>::Copy(to, from, copies);
    else
        to = from;
}

/// What the codecs below share, kept out of the templates.
namespace codecs {
// One layout for the enumerators of every enum, so that `ReadEnum` need not be a template.
struct Enumerator {
    std::string_view name;
    long long value;
};
const Node& Unquoted(const Node& node, const Reader& reader);
Node WriteNumber(float value);
Node WriteNumber(double value);
long long ReadEnum(const Node& node, const Reader& reader, std::span<const Enumerator> enumerators);
void ReadComponents(std::span<float> values, std::string_view letters, const Node& node, const Reader& reader);
Node WriteComponents(std::span<const float> values, std::string_view letters);
// `argumentType` is null for a callback without arguments.
void ReadBindings(CallbackList& callback, const Node& node, Reader& reader, const std::type_info* argumentType);
void CopyBindings(CallbackList& to, const CallbackList& from, const CopyMap& copies);
/// Fails when the node is a path that leads to no file.
const Node& ExistingAsset(const Node& node);
} // namespace codecs

template <>
struct Codec<bool> {
    static void Read(bool& value, const Node& node, Reader& reader) { value = codecs::Unquoted(node, reader).AsBool(); }
    static Node Write(bool value) { return Node::Plain(value ? "true" : "false"); }
};

// `bool` is an integral type too, but its full specialization above is preferred.
template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Node& node, Reader& reader) {
        // The bounds go to `AsInteger` as `long long`, so the largest value of an unsigned 64-bit
        // type is cut to 9223372036854775807. For `std::uint8_t` they are simply 0 and 255.
        constexpr auto max =
            std::min<unsigned long long>(std::numeric_limits<T>::max(), std::numeric_limits<long long>::max());
        value = static_cast<T>(codecs::Unquoted(node, reader).AsInteger(std::numeric_limits<T>::min(), max));
    }
    static Node Write(T value) { return Node::Plain(std::to_string(value)); }
};

template <>
struct Codec<float> {
    static void Read(float& value, const Node& node, Reader& reader) {
        value = codecs::Unquoted(node, reader).AsFloat();
    }
    static Node Write(float value) { return codecs::WriteNumber(value); }
};

template <>
struct Codec<double> {
    static void Read(double& value, const Node& node, Reader& reader) {
        value = codecs::Unquoted(node, reader).AsNumber();
    }
    static Node Write(double value) { return codecs::WriteNumber(value); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Node& node, Reader& reader);
    // The quotation marks keep a text such as `5` from being taken for a number when it is read
    // back.
    static Node Write(const std::string& value) { return Node::Quoted(value); }
};

template <>
struct Codec<Node> {
    // The node is kept as it is, for the owner of the field to interpret later.
    static void Read(Node& value, const Node& node, Reader&) { value = node; }
    static Node Write(const Node& value) { return value; }
};

/// In an asset, a list of names stands for those flags together.
template <class T>
requires boost::describe::has_describe_enumerators<T>::value struct Codec<T> {
    // Boost.Describe gives the enumerators as a list of types; matching it against
    // `List<Described...>` unpacks them into an array at compile time.
    template <template <class...> class List, class... Described>
    static constexpr auto Table(List<Described...>) {
        return std::array{codecs::Enumerator{Described::name, static_cast<long long>(Described::value)}...};
    }
    static constexpr auto enumerators = Table(boost::describe::describe_enumerators<T>());

    static void Read(T& value, const Node& node, Reader& reader) {
        value = static_cast<T>(codecs::ReadEnum(node, reader, enumerators));
    }
    // Written as a number because `ReadEnum` takes saved enums as integers, which also covers
    // combined flags.
    static Node Write(T value) { return Node::Plain(std::to_string(static_cast<long long>(value))); }
};

/// `[x, y, z]`, `{y: 2}` for some of them, or one number for all.
template <glm::length_t size>
struct Codec<glm::vec<size, float>> {
    static void Read(glm::vec<size, float>& value, const Node& node, Reader& reader) {
        // Treats the vector as an array starting at `x`, which relies on its components lying next
        // to each other. Only the first `size` letters are used.
        codecs::ReadComponents({&value.x, size}, "xyzw", node, reader);
    }
    static Node Write(const glm::vec<size, float>& value) { return codecs::WriteComponents({&value.x, size}, "xyzw"); }
};

template <>
struct Codec<Int2> {
    static void Read(Int2& value, const Node& node, Reader& reader);
    static Node Write(Int2 value);
};

/// Euler angles.
template <>
struct Codec<Quat> {
    static void Read(Quat& value, const Node& node, Reader& reader);
};

/// `[x, y, width, height]`.
template <>
struct Codec<Rect> {
    static void Read(Rect& value, const Node& node, Reader& reader);
};

/// What `ParseColor` takes, or `[r, g, b, a]`.
template <>
struct Codec<Color> {
    static void Read(Color& value, const Node& node, Reader& reader);
    static Node Write(Color value);
};

template <>
struct Codec<Curve> {
    static void Read(Curve& value, const Node& node, Reader& reader);
};

template <class T>
struct Codec<std::vector<T>> {
    // The list replaces the current elements and is not merged with them. Each element starts from
    // a fresh `T{}`, so anything an item leaves out has the default of `T`, not the value of an
    // earlier element.
    static void Read(std::vector<T>& values, const Node& node, Reader& reader) {
        values.clear();
        for (const Node& item : node.Items()) {
            T value{};
            ReadValue(value, item, reader);
            values.push_back(std::move(value));
        }
    }
    static Node Write(const std::vector<T>& values) {
        std::vector<Node> items;
        for (const T& value : values)
            items.push_back(WriteValue(value));
        return Node::List(std::move(items));
    }
    // Goes element by element instead of assigning the vector, so that handles and callbacks
    // inside the elements are redirected through `copies`.
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to.clear();
        for (const T& original : from) {
            T value{};
            CopyValue(value, original, copies);
            to.push_back(std::move(value));
        }
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;
    // As with lists, entries from the defaults are dropped first. `values[...]` creates the entry,
    // and the value is then read in place.
    static void Read(Map& values, const Node& node, Reader& reader) {
        values.clear();
        for (const Node::Entry& entry : node.Entries())
            ReadValue(values[entry.Name()], entry.value, reader);
    }
    static Node Write(const Map& values) {
        std::vector<Node::Entry> entries;
        for (const auto& [key, value] : values)
            entries.emplace_back(key, WriteValue(value));
        return Node::Map(std::move(entries));
    }
    // `to[key]` makes a default value for `CopyValue` to write into, so `T` must be default
    // constructible.
    static void Copy(Map& to, const Map& from, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from)
            CopyValue(to[key], value, copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    // Null means no value. Otherwise `emplace` first makes a default one, so a partial map such as
    // `{y: 2}` fills in the rest from that and not from an earlier value.
    static void Read(std::optional<T>& value, const Node& node, Reader& reader) {
        value.reset();
        if (!node.IsNull())
            ReadValue(value.emplace(), node, reader);
    }
    // An empty optional becomes null, which `Read` turns back into an empty one.
    static Node Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Node(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        to.reset();
        if (from)
            CopyValue(to.emplace(), *from, copies);
    }
};

/// The path to a scene object, or to the object that has the component. A handle to a data asset takes the asset's
/// path, and is for references that lead back to an owner.
template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& value, const Node& node, Reader& reader) {
        if (node.IsNull())
            value = nullptr;
        else if constexpr (std::derived_from<T, Asset>)
            value = static_cast<T*>(Assets::Load(Node::Plain(node.Text()).At(node), Assets::Loader::Of<T>()).get());
        else
            value = dynamic_cast<T*>(&reader.FindReference(node, WantedType::Of<T>()));
    }
    // A handle to something copied along leads to its copy, while one to an object outside the
    // copied group keeps its target.
    static void Copy(Handle<T>& to, const Handle<T>& from, const CopyMap& copies) {
        const auto copy = copies.find(from.Get());
        to = copy == copies.end() ? from.Get() : dynamic_cast<T*>(copy->second);
    }
};

// Has no `Copy`, so a copied object shares the asset with its original.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, Reader&) {
        using Class = std::remove_const_t<T>;
        // The loader is made for the class without `const`; the cast then restores it for a
        // `Ref<const T>`.
        value = node.IsNull() ? nullptr : std::static_pointer_cast<T>(Assets::Load(node, Assets::Loader::Of<Class>()));
    }
};

template <class T>
struct Codec<Lazy<T>> {
    // A wrong path is reported here, while the place in the file is known, although the asset
    // itself is not loaded yet.
    static void Read(Lazy<T>& value, const Node& node, Reader&) { value = Lazy<T>(codecs::ExistingAsset(node)); }
};

/// `Class.Method`, `Path/To/Object:Class.Method`, either with `(argument)`, or a list of these.
template <class... Args>
struct Codec<Callback<Args...>> {
    static void Read(Callback<Args...>& value, const Node& node, Reader& reader) {
        // The closing null keeps the array from being empty when there are no arguments. The first
        // entry is thus either the type of the first argument or null.
        const std::type_info* const argumentTypes[] = {&typeid(Args)..., nullptr};
        codecs::ReadBindings(value, node, reader, argumentTypes[0]);
    }
    static void Copy(Callback<Args...>& to, const Callback<Args...>& from, const CopyMap& copies) {
        codecs::CopyBindings(to, from, copies);
    }
};

} // namespace topsix
