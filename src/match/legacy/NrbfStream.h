#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// The objects of a stream in the published MS-NRBF binary serialization format, as plain values.
///
/// Nothing in a stream is trusted: every length, count and reference is checked against what the bytes can hold,
/// inline objects nest at most `maxDepth` deep, and no stream yields more than `MaxValues`.
/// Class names are only read, never used to make anything. A stream that breaks a rule throws `FormatError`.
namespace topsix::nrbf {

class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

constexpr int maxDepth = 32;

/// How many values a stream of so many bytes may hold. Each value but a null takes at least a byte, and the nulls
/// of a well-formed stream fill the spare room of its lists, which never outgrows the elements.
constexpr std::size_t MaxValues(std::size_t bytes) {
    return bytes + 4096;
}

/// An object of the stream by its id; it may name no object at all.
struct Reference {
    std::int32_t id = 0;
};

/// Whole numbers of every width are `int64_t` (an unsigned one beyond its range stops at its limit), both kinds of
/// floating point `double`, characters and decimals `string`. Strings, objects and arrays are references.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Reference>;

/// A class's name and the names of its members, which every object of the class shares.
struct ClassLayout {
    std::string name;
    std::vector<std::string> memberNames;
};

struct ClassObject {
    const ClassLayout* layout = nullptr;
    /// One for each of the layout's members, in their order.
    std::vector<Value> values;

    const std::string& Name() const { return layout->name; }
    /// Null when there is no member of that name.
    const Value* Find(std::string_view member) const;
};

/// The elements of any array in order, whatever its rank.
struct Array {
    std::vector<Value> items;
};

using Object = std::variant<std::string, ClassObject, Array>;

class Stream {
public:
    // Objects point into the stream's layouts, which a copy would not bring along.
    Stream(const Stream&) = delete;
    Stream(Stream&&) = default;

    /// Throws `FormatError`.
    static Stream Parse(std::string_view bytes);

    /// Null unless the header names a class object as the root.
    const ClassObject* Root() const { return ClassAt(Reference{rootId}); }

    /// Each is null when the value is no reference to an object of that kind.
    const std::string* StringAt(const Value& value) const { return At<std::string>(value); }
    const ClassObject* ClassAt(const Value& value) const { return At<ClassObject>(value); }
    const Array* ArrayAt(const Value& value) const { return At<Array>(value); }

private:
    friend class Parser;
    Stream() = default;

    template <class T>
    const T* At(const Value& value) const;

    std::int32_t rootId = 0;
    std::map<std::int32_t, Object> objects;
    /// By the id of the object that brought the class; a map keeps them in place as the stream moves.
    std::map<std::int32_t, ClassLayout> layouts;
};

} // namespace topsix::nrbf
