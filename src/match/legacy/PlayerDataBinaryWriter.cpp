/*
 * Turns a profile into the bytes of the legacy binary stream, walking the described members of
 * `PlayerDataToSave` in their order. The root object comes first and holds scalars and texts in
 * place, but only a reference for each list. The bodies of the lists wait in `later` and are
 * written once the root is complete. `bytes` and `nextId` carry the state from start to end, so
 * one writer serves one profile.
 */
#include "engine/assets/Describe.h"
#include "match/legacy/PlayerDataToSave.h"

#include <boost/mp11/algorithm.hpp>
#include <fmt/core.h>

namespace topsix {
namespace {

constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
constexpr const char* trackingClass = "PlayerData+QuestionTracking";

/// Writes a profile as the binary format's serializer did: the members in their order, texts in place, and each
/// list as a generic list whose array follows the root.
class ProfileWriter {
public:
    std::string Write(const PlayerDataToSave& profile) {
        Byte(0).Int32(rootId).Int32(-1).Int32(1).Int32(0);
        Byte(12).Int32(libraryId).Text("Game");
        using Members = boost::describe::describe_members<PlayerDataToSave, boost::describe::mod_any_access>;
        Byte(5)
            .Int32(rootId)
            .Text("PlayerDataToSave")
            .Int32(static_cast<std::int32_t>(boost::mp11::mp_size<Members>::value));
        boost::mp11::mp_for_each<Members>([&](auto member) { Text(member.name); });
        // The kinds of all members come before the details of all members. For a text, an int and
        // a list of ints the kinds are 1, 0 and 3; then the text adds no detail, the int adds 8
        // and the list its class name.
        boost::mp11::mp_for_each<Members>([&](auto member) { Kind(profile.*member.pointer); });
        boost::mp11::mp_for_each<Members>([&](auto member) { Detail(profile.*member.pointer); });
        Int32(libraryId);
        boost::mp11::mp_for_each<Members>([&](auto member) { Value(profile.*member.pointer); });
        // A list's body written any earlier would fall among the root's values. The callbacks
        // refer to lists inside `profile`, so they must run before this method returns.
        for (std::size_t i = 0; i < later.size(); ++i)
            later[i]();
        Byte(11);
        return std::move(bytes);
    }

private:
    ProfileWriter& Byte(int value) {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    template <class T>
    ProfileWriter& Fixed(T value) {
        // Lowest byte first, whatever the machine's own order: as an `Int32`, 300 gives 2C 01 00
        // 00 and -1 gives four bytes FF.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            Byte(static_cast<int>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
        return *this;
    }
    ProfileWriter& Int32(std::int32_t value) { return Fixed(value); }
    ProfileWriter& Text(std::string_view text) {
        // The length goes first, seven bits to a byte, with the high bit set while more follow:
        // 300 bytes of text give AC 02. An empty text still writes one zero byte.
        for (std::size_t length = text.size();; length >>= 7) {
            Byte(static_cast<int>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
            if (length <= 0x7F)
                break;
        }
        bytes += text;
        return *this;
    }
    std::int32_t NewId() { return nextId++; }

    // The kind of each member, what follows the kinds, and the value.
    static constexpr int Primitive(bool) { return 1; }
    static constexpr int Primitive(int) { return 8; }
    static constexpr int Primitive(platform::Ticks) { return 9; }

    template <class T>
    void Kind(const T&) {
        Byte(0);
    }
    void Kind(const std::string&) { Byte(1); }
    template <class T>
    void Kind(const std::vector<T>&) {
        Byte(3);
    }

    template <class T>
    void Detail(const T& value) {
        Byte(Primitive(value));
    }
    void Detail(const std::string&) {}
    template <class T>
    void Detail(const std::vector<T>&) {
        Text(ListClass<T>());
    }

    void Value(bool value) { Byte(value ? 1 : 0); }
    void Value(int value) { Int32(value); }
    void Value(platform::Ticks value) { Fixed(value); }
    void Value(const std::string& text) { Byte(6).Int32(NewId()).Text(text); }
    template <class T>
    void Value(const std::vector<T>& list) {
        // The id is taken now and handed to the callback, so that the reference in the root and
        // the body written later carry the same number.
        const std::int32_t id = NewId();
        Byte(9).Int32(id);
        later.push_back([this, id, &list] { List(id, list); });
    }

    template <class T>
    static std::string ListClass() {
        // Any element type but bool and int is named as the tracking class, so a list of another
        // type needs a case of its own here.
        const char* element = std::is_same_v<T, bool>  ? "System.Boolean"
                              : std::is_same_v<T, int> ? "System.Int32"
                                                       : trackingClass;
        return fmt::format("System.Collections.Generic.List`1[[{}]]", element);
    }

    template <class T>
    void List(std::int32_t id, const std::vector<T>& list) {
        const std::int32_t arrayId = NewId();
        Byte(4).Int32(id).Text(ListClass<T>()).Int32(3).Text("_items").Text("_size").Text("_version");
        if constexpr (std::is_same_v<T, PlayerData::QuestionTracking>)
            Byte(4).Byte(0).Byte(0).Text(fmt::format("{}[]", trackingClass)).Int32(libraryId);
        else
            Byte(7).Byte(0).Byte(0).Byte(Primitive(T{}));
        Byte(8).Byte(8);
        // The values follow the order of the names above: `_items` as a reference to the array,
        // `_size`, then `_version` as zero. The array is written without spare room, so `_size` is
        // also its length.
        Byte(9).Int32(arrayId).Int32(static_cast<std::int32_t>(list.size())).Int32(0);
        Array(arrayId, list);
    }

    template <class T>
    void Array(std::int32_t id, const std::vector<T>& list) {
        Byte(15).Int32(id).Int32(static_cast<std::int32_t>(list.size())).Byte(Primitive(T{}));
        // The copy as `T` turns the proxy that a `std::vector<bool>` yields into a plain bool.
        for (const T value : list)
            Value(value);
    }

    void Array(std::int32_t id, const std::vector<PlayerData::QuestionTracking>& list) {
        Byte(7).Int32(id).Byte(0).Int32(1).Int32(static_cast<std::int32_t>(list.size()));
        Byte(4).Text(trackingClass).Int32(libraryId);
        std::int32_t layout = 0;
        for (const PlayerData::QuestionTracking& tracking : list) {
            const std::int32_t element = NewId();
            // Only the first element spells out the class; the others name that element's id as
            // their layout. If the first has id 40, its text takes 41, and the second element is
            // 42 with layout 40. Zero can mean "none yet" because new ids start at 3.
            if (layout == 0) {
                layout = element;
                Byte(5).Int32(element).Text(trackingClass).Int32(3).Text("id").Text("played").Text("referenced");
                Byte(1).Byte(0).Byte(0).Byte(8).Byte(1).Int32(libraryId);
            } else {
                Byte(1).Int32(element).Int32(layout);
            }
            Value(tracking.id);
            Value(tracking.played);
            Value(tracking.referenced);
        }
    }

    std::string bytes;
    std::int32_t nextId = libraryId + 1;
    std::vector<std::function<void()>> later;
};

} // namespace

std::string WriteBinaryProfile(const PlayerDataToSave& profile) {
    return ProfileWriter().Write(profile);
}

} // namespace topsix
