/*
 * Reads a serialized object graph into flat tables keyed by id. `Parser` goes through the bytes
 * once, front to back; a string, object or array is stored under its id and leaves only a
 * `Reference` where it stood, so cycles and forward references need no resolving on the way. Class
 * members and array elements are charged to a budget before room is made for them. A failure
 * leaves `Run` as an exception, so a half-read stream is never returned. Afterwards `Stream` looks
 * references up on demand.
 */
#include "match/legacy/NrbfStream.h"

#include "engine/core/Utf.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

namespace topsix::nrbf {
namespace {

// The numbers are the byte that opens each record in the data, so they cannot be reordered or
// renumbered.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// The values run without a gap from 0 to 7, which lets `ReadMemberKind` validate a byte with a
// single comparison.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The number 4 names nothing here; `PrimitiveType` refuses it, and whatever lies outside 1 to 17,
// before the cast.
enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
};

/// The fewest bytes that a value of the type takes.
std::size_t LeastSize(Primitive type) {
    switch (type) {
    case Primitive::Int16:
    case Primitive::UInt16: return 2;
    case Primitive::Int32:
    case Primitive::UInt32:
    case Primitive::Single: return 4;
    case Primitive::Int64:
    case Primitive::UInt64:
    case Primitive::Double:
    case Primitive::TimeSpan:
    case Primitive::DateTime: return 8;
    // One byte is enough for a boolean, a byte, an ASCII character, or a decimal whose text is
    // empty and leaves only its length.
    default: return 1;
    }
}

/// How a member's value is written: raw when it is a primitive, else as a record.
struct MemberType {
    BinaryType kind = BinaryType::Object;
    Primitive primitive = Primitive::Null;
};

} // namespace

// Serves for a single `Run`, which moves the finished stream out.
class Parser {
public:
    explicit Parser(std::string_view bytes) : bytes(bytes), valueBudget(MaxValues(bytes.size())) {}

    Stream Run() {
        if (Byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            Fail("no stream header");
        stream.rootId = Int32();
        Int32(); // The header id, which nothing uses.
        if (Int32() != 1 || Int32() != 0)
            Fail("an unknown version");
        for (;;) {
            // The enum has a fixed underlying type, so it can hold an unknown byte until the
            // `default` branch refuses it.
            const auto type = static_cast<RecordType>(Byte());
            if (type == RecordType::MessageEnd)
                return std::move(stream);
            // The value that `ReadRecord` returns is dropped: an object has already been stored
            // under its id by then. The null pointer makes a run of nulls fail at this level.
            switch (type) {
            case RecordType::BinaryLibrary:
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: ReadRecord(type, 0, nullptr); break;
            default: Fail(fmt::format("a record of type {} outside any object", static_cast<int>(type)));
            }
        }
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        throw FormatError(fmt::format("{} at byte {}", what, position));
    }

    std::size_t Remaining() const { return bytes.size() - position; }

    // The only place where the cursor moves, so this one bounds check covers every read. Comparing
    // with what is left, instead of adding to `position`, cannot wrap around for a huge count.
    std::string_view Take(std::size_t count) {
        if (count > Remaining())
            Fail("the end of the data");
        const std::string_view taken = bytes.substr(position, count);
        position += count;
        return taken;
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }

    /// Little-endian, whatever the machine.
    template <class T>
    T Fixed() {
        // Built up unsigned and cast at the end: the bytes 2C 01 00 00 give 0x2C + (0x01 << 8) =
        // 300, and FE FF FF FF give -2 as an `int32_t`.
        std::make_unsigned_t<T> value = 0;
        const std::string_view taken = Take(sizeof(T));
        // Each `char` passes through `uint8_t` first; where `char` is signed, a byte from 0x80 up
        // would otherwise set all the bits above it.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<std::make_unsigned_t<T>>(static_cast<std::uint8_t>(taken[i])) << (8 * i);
        return static_cast<T>(value);
    }

    std::int32_t Int32() { return Fixed<std::int32_t>(); }

    /// A count of things that each take at least `leastBytes` of what is left.
    std::int64_t Count(std::int64_t count, std::size_t leastBytes) {
        // The sign is tested before the cast, which would turn a negative count into a huge one.
        // Ten values of 4 bytes need 40 bytes, so with 39 left they are refused. When `leastBytes`
        // is 0, only the sign matters.
        if (count < 0 || static_cast<std::uint64_t>(count) * leastBytes > Remaining())
            Fail(fmt::format("a count of {} that the data cannot hold", count));
        return count;
    }

    /// Each value read counts against a budget that grows with the data's size, so that runs of nulls and
    /// lengths that the bytes do not back cannot take much memory.
    void Spend(std::int64_t values) {
        // Compared before the subtraction, because the budget is unsigned and would wrap around to
        // a huge one.
        if (values < 0 || static_cast<std::uint64_t>(values) > valueBudget)
            Fail("more values than the data can hold");
        valueBudget -= static_cast<std::size_t>(values);
    }

    /// UTF-8 after its length in 7-bit groups. What is not well formed becomes U+FFFD.
    std::string String() {
        // The lowest group comes first and a set high bit announces another: the bytes AC 02 give
        // 0x2C + (0x02 << 7) = 300. The shifts run 0, 7, 14, 21, 28, so a sixth byte is refused.
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28)
                Fail("a string length of more than five bytes");
            const std::uint8_t part = Byte();
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0)
                break;
        }
        return ToUtf8(ToUtf16(Take(Count(length, 1))));
    }

    Primitive PrimitiveType() {
        const std::uint8_t type = Byte();
        if (type < 1 || type > 17 || type == 4)
            Fail(fmt::format("an unknown primitive type {}", type));
        return static_cast<Primitive>(type);
    }

    // Widens each type to one of the few alternatives of `Value`. Small integers are read at their
    // own width and sign first, so the byte FF becomes 255 as a `Byte` but -1 as an `SByte`.
    Value ReadPrimitive(Primitive type) {
        switch (type) {
        case Primitive::Boolean: return Byte() != 0;
        case Primitive::Byte: return std::int64_t{Byte()};
        case Primitive::SByte: return std::int64_t{Fixed<std::int8_t>()};
        case Primitive::Int16: return std::int64_t{Fixed<std::int16_t>()};
        case Primitive::UInt16: return std::int64_t{Fixed<std::uint16_t>()};
        case Primitive::Int32: return std::int64_t{Fixed<std::int32_t>()};
        case Primitive::UInt32: return std::int64_t{Fixed<std::uint32_t>()};
        case Primitive::Int64:
        case Primitive::TimeSpan: return Fixed<std::int64_t>();
        case Primitive::UInt64:
            // From 2^63 up, a plain cast would come out negative.
            return static_cast<std::int64_t>(
                std::min<std::uint64_t>(Fixed<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
        case Primitive::DateTime:
            // The two highest bits tell the kind of time; the rest are ticks.
            return Fixed<std::int64_t>() & 0x3FFF'FFFF'FFFF'FFFF;
        // The bits are fetched as an integer, so that `Fixed` settles the byte order, and then
        // reinterpreted without any numeric conversion.
        case Primitive::Single: return double{std::bit_cast<float>(Fixed<std::uint32_t>())};
        case Primitive::Double: return std::bit_cast<double>(Fixed<std::uint64_t>());
        // A character has no length in front, so its first byte tells how many follow: none below
        // 0x80, one up to 0xDF, two up to 0xEF, three beyond. E2 therefore takes three bytes in
        // all.
        case Primitive::Char: {
            const std::size_t start = position;
            const std::uint8_t lead = Byte();
            Take(lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1);
            return ToUtf8(ToUtf16(bytes.substr(start, position - start)));
        }
        // Kept as the text it is written in, so no digit is lost to rounding.
        case Primitive::Decimal: return String();
        case Primitive::Null: return std::monostate{};
        }
        // Not reached with a type that `PrimitiveType` let through; it closes the path on which no
        // value would be returned.
        Fail("an unknown primitive type");
    }

    MemberType ReadMemberKind() {
        const std::uint8_t kind = Byte();
        if (kind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            Fail(fmt::format("an unknown member type {}", kind));
        return {static_cast<BinaryType>(kind)};
    }

    /// What follows the kinds of the members, or of an array's elements.
    void ReadMemberDetail(MemberType& type) {
        switch (type.kind) {
        case BinaryType::Primitive:
            type.primitive = PrimitiveType();
            // Such a member would take no bytes at all, and the size checks count on at least one
            // for each raw value.
            if (type.primitive == Primitive::Null)
                Fail("a member that is always null");
            break;
        // In this case and the next two the detail is read only to move the cursor past it: the
        // values come as records that tell their own type.
        case BinaryType::PrimitiveArray: PrimitiveType(); break;
        case BinaryType::SystemClass: String(); break;
        case BinaryType::Class:
            String();
            Int32(); // The library.
            break;
        default: break;
        }
    }

    // Strings, class objects and arrays share one set of ids. A repeated id is an error, as
    // references to it would be ambiguous.
    void Store(std::int32_t id, Object object) {
        if (!stream.objects.try_emplace(id, std::move(object)).second)
            Fail(fmt::format("a second object with the id {}", id));
    }

    /// One value that a record stands for. In an array, `nulls` takes the length of a run of nulls.
    Value ReadValue(int depth, std::int64_t* nulls) {
        return ReadRecord(static_cast<RecordType>(Byte()), depth, nulls);
    }

    // `nulls` is null unless the caller is filling an array, the one place where a single record
    // may stand for several values. `depth` grows with each nested object or array, which bounds
    // the recursion.
    Value ReadRecord(RecordType type, int depth, std::int64_t* nulls) {
        if (depth > maxDepth)
            Fail("objects nested too deep");
        // A library may be declared before any record that stands for a value.
        while (type == RecordType::BinaryLibrary) {
            Int32();
            String();
            type = static_cast<RecordType>(Byte());
        }
        switch (type) {
        case RecordType::BinaryObjectString: {
            // Read in a statement of its own: the id stands before the text, and C++ does not fix
            // the order in which a call's arguments are evaluated.
            const std::int32_t id = Int32();
            Store(id, String());
            return Reference{id};
        }
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: return ReadClass(type, depth);
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return ReadArray(type, depth);
        case RecordType::MemberPrimitiveTyped: return ReadPrimitive(PrimitiveType());
        // The id is not looked up here, since its object may come later in the data.
        case RecordType::MemberReference: return Reference{Int32()};
        case RecordType::ObjectNull: return std::monostate{};
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
            if (!nulls)
                Fail("a run of nulls outside an array");
            *nulls = type == RecordType::ObjectNullMultiple256 ? Byte() : Int32();
            // `ReadArray` takes 0 to mean a single value, so a written run has to be at least 1 to
            // be told apart.
            if (*nulls < 1)
                Fail("a run of no nulls");
            return std::monostate{};
        default: Fail(fmt::format("a record of type {} where a value belongs", static_cast<int>(type)));
        }
    }

    // A full record brings its layout and files it under its own id, while `ClassWithId` borrows
    // an earlier one. If object 5 brought names and types, a later object 9 gives only the ids 9
    // and 5, then its values.
    Reference ReadClass(RecordType type, int depth) {
        const std::int32_t id = Int32();
        const std::int32_t layoutId = type == RecordType::ClassWithId ? Int32() : id;
        if (type != RecordType::ClassWithId) {
            ClassLayout layout;
            std::vector<MemberType> types;
            layout.name = String();
            const std::int64_t count = Count(Int32(), 1);
            for (std::int64_t i = 0; i < count; ++i)
                layout.memberNames.push_back(String());
            if (type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes) {
                // Tested again because the names have used up bytes since the first check, and
                // each kind takes one more.
                Count(count, 1);
                for (std::int64_t i = 0; i < count; ++i)
                    types.push_back(ReadMemberKind());
                // A second loop, because the kinds of all the members stand together ahead of the
                // first detail.
                for (MemberType& member : types)
                    ReadMemberDetail(member);
            }
            if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes)
                Int32(); // The library.
            // Filed before the values are read, since a member may hold another object of the same
            // class, whose record refers back to this id.
            if (!stream.layouts.try_emplace(id, std::move(layout)).second)
                Fail(fmt::format("a second class with the id {}", id));
            memberTypes.try_emplace(id, std::move(types));
        }
        const auto layout = stream.layouts.find(layoutId);
        if (layout == stream.layouts.end())
            Fail("a class that refers to no earlier one");
        // This reference and the layout pointer below stay valid while nested classes add their
        // own entries, because a `std::map` does not move its elements.
        const std::vector<MemberType>& types = memberTypes.at(layoutId);
        ClassObject object{&layout->second, {}};
        const std::size_t count = layout->second.memberNames.size();
        Spend(static_cast<std::int64_t>(count));
        object.values.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const bool raw = !types.empty() && types[i].kind == BinaryType::Primitive;
            // A raw value has no record byte in front of it, so the declared type alone decides
            // how it is read. The null pointer refuses a run of nulls, as each member is written
            // singly.
            object.values.push_back(raw ? ReadPrimitive(types[i].primitive) : ReadValue(depth + 1, nullptr));
        }
        // Stored only once its values are complete. A member may still refer to this id earlier,
        // as references stay unresolved during the parse.
        Store(id, std::move(object));
        return Reference{id};
    }

    // Reads an array of any rank as one flat list: lengths of 2 and 3 give 6 items. The rank and
    // the lower bounds are not kept.
    Reference ReadArray(RecordType type, int depth) {
        const std::int32_t id = Int32();
        std::int64_t length = 0;
        std::optional<Primitive> primitive;
        if (type == RecordType::BinaryArray) {
            const std::uint8_t shape = Byte();
            if (shape > 5)
                Fail(fmt::format("an unknown array shape {}", shape));
            // Each dimension brings a length of 4 bytes, so the rank can be checked against what
            // is left before the loop.
            const std::int64_t rank = Count(Int32(), 4);
            if (rank < 1 || rank > maxDepth)
                Fail(fmt::format("an array of rank {}", rank));
            length = 1;
            for (std::int64_t i = 0; i < rank; ++i) {
                // Below the budget after each step, the product cannot overflow.
                length *= Count(Int32(), 0);
                if (length > static_cast<std::int64_t>(valueBudget))
                    Fail("an array longer than the data can hold");
            }
            if (shape >= 3)
                Take(4 * static_cast<std::size_t>(rank)); // The lower bounds.
            MemberType element = ReadMemberKind();
            ReadMemberDetail(element);
            if (element.kind == BinaryType::Primitive)
                primitive = element.primitive;
        } else {
            length = Int32();
            if (type == RecordType::ArraySinglePrimitive) {
                primitive = PrimitiveType();
                if (*primitive == Primitive::Null)
                    Fail("an array of nothing but nulls");
            }
        }
        // Comes before the resize below, and also refuses the negative length that a
        // single-dimension record may give.
        Spend(length);
        // Raw elements have a known least size, which is stricter than the budget: 100 doubles
        // need 800 bytes still unread.
        if (primitive)
            Count(length, LeastSize(*primitive));
        Array array;
        // A new `Value` holds `monostate`, which is null, so a run of nulls has only to be stepped
        // over.
        array.items.resize(static_cast<std::size_t>(length));
        for (std::int64_t i = 0; i < length;) {
            if (primitive) {
                array.items[i++] = ReadPrimitive(*primitive);
                continue;
            }
            // Stays 0 for a single value, which then advances `i` by 1. In an array of 5, a run of
            // 3 at index 1 moves on to index 4; a run of 5 there is refused, since only 4 places
            // are left.
            std::int64_t nulls = 0;
            array.items[i] = ReadValue(depth + 1, &nulls);
            if (nulls > length - i)
                Fail("more nulls than the array holds");
            i += std::max<std::int64_t>(nulls, 1);
        }
        Store(id, std::move(array));
        return Reference{id};
    }

    // A view of the caller's data, which has to outlive the parse.
    std::string_view bytes;
    std::size_t position = 0;
    // What is left of `MaxValues`; it only goes down, across all objects of the stream.
    std::size_t valueBudget;
    /// By the id of the class's layout; empty when the class record gave none, and every value is a record.
    std::map<std::int32_t, std::vector<MemberType>> memberTypes;
    Stream stream;
};

// `values` follows the order of the names, so the position of a name is also that of its value. If
// a name occurs twice, the first one counts.
const Value* ClassObject::Find(std::string_view member) const {
    const std::vector<std::string>& names = layout->memberNames;
    const auto found = std::ranges::find(names, member);
    return found == names.end() ? nullptr : &values[found - names.begin()];
}

Stream Stream::Parse(std::string_view bytes) {
    return Parser(bytes).Run();
}

template <class T>
const T* Stream::At(const Value& value) const {
    // A character or a decimal holds its text in the value itself, so it is no reference and
    // `StringAt` gives null for it. A pointer that is found leads into the stream's own map and
    // lasts no longer than the stream.
    const Reference* reference = std::get_if<Reference>(&value);
    if (!reference)
        return nullptr;
    const auto found = objects.find(reference->id);
    return found == objects.end() ? nullptr : std::get_if<T>(&found->second);
}

// The header calls `At` but its body is only here, so the three kinds are instantiated explicitly
// for other files to link against.
template const std::string* Stream::At(const Value&) const;
template const ClassObject* Stream::At(const Value&) const;
template const Array* Stream::At(const Value&) const;

} // namespace topsix::nrbf
