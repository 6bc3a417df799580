/*
 * Reads, writes and copies objects through tables of fields, and keeps the list of reflected
 * classes by name and by type id. Read, Write and Copy walk the fields of a Type and leave each
 * value to the field's ops, at the address that addressIn gives for the instance. Object::GetType
 * finds the way from a live object to its Type. The list holds bare pointers, so a Type given to
 * Types::Add must outlive every later lookup.
 */
#include "engine/assets/Type.h"

#include "engine/assets/Checker.h"
#include "engine/assets/ListedNames.h"
#include "engine/assets/Reader.h"
#include "engine/core/TypeName.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <typeindex>

namespace topsix {
namespace {

/// The classes are facts of the program, the same for every run.
struct TypeList {
    std::map<std::string, const Type*, std::less<>> byName;
    std::unordered_map<std::type_index, const Type*> byId;
};

// The list is built at the first call, so Types::Add does not depend on the order in which other
// statics are set up.
TypeList& Listed() {
    static TypeList list;
    return list;
}

std::vector<std::string_view> FieldNames(const Type& type) {
    std::vector<std::string_view> names;
    for (const Field& field : type.fields)
        names.push_back(field.name);
    return names;
}

// Values go to the fields from the front, the inherited ones first. A shorter list leaves the
// remaining fields as they were: for fields x, y and z, [1, 2] sets x and y.
void ReadInOrder(const Type& type, void* instance, const Node& list, Reader& reader) {
    if (list.Items().size() > type.fields.size())
        list.Expected(fmt::format("at most {} values for a {}", type.fields.size(), type.name));
    for (std::size_t i = 0; i < list.Items().size(); ++i)
        type.fields[i].ops->read(type.fields[i].addressIn(instance), list.Items()[i], reader);
}

void ReadByName(const Type& type, void* instance, const Node& map, Reader& reader) {
    for (const Node::Entry& entry : map.Entries()) {
        const auto field = std::ranges::find(type.fields, entry.Name(), &Field::name);
        if (field != type.fields.end())
            field->ops->read(field->addressIn(instance), entry.value, reader);
        else if (!reader.IsSaved())
            map.AllowOnly(FieldNames(type));
    }
}

} // namespace

// Searches from the back, so the last of several methods with the same name wins.
const Method* Type::FindMethod(std::string_view method) const {
    const auto found =
        std::find_if(methods.rbegin(), methods.rend(), [&](const Method& each) { return each.name == method; });
    return found == methods.rend() ? nullptr : &*found;
}

void Type::Read(void* instance, const Node& node, Reader& reader) const {
    // Saved data goes by field name alone: it is offered to no shorthand and no check runs on it.
    if (reader.IsSaved())
        return ReadByName(*this, instance, node, reader);
    // The shorthand has the first say, and only a node that it declines is read field by field.
    // The checks follow in both cases.
    if (!readShorthand || !readShorthand(instance, node, reader))
        (node.IsList() ? ReadInOrder : ReadByName)(*this, instance, node, reader);
    for (const auto check : checks)
        check(instance, Checker(*this, instance, node));
}

Node Type::Write(const void* instance) const {
    std::vector<Node::Entry> entries;
    entries.reserve(fields.size());
    // The cast is needed because addressIn takes a mutable instance; write receives the address as
    // const again.
    for (const Field& field : fields)
        entries.emplace_back(std::string(field.name), field.ops->write(field.addressIn(const_cast<void*>(instance))));
    return Node::Map(std::move(entries));
}

// Both addresses must be those of whole objects of this type, since addressIn is applied to each
// of them.
void Type::Copy(void* to, const void* from, const CopyMap& copies) const {
    for (const Field& field : fields)
        field.ops->copy(field.addressIn(to), field.addressIn(const_cast<void*>(from)), copies);
}

const Type& Object::GetType() const {
    // typeid of the dereferenced object gives its most derived class, so a class that was not
    // added fails here even when its base was.
    if (const Type* type = Types::Find(typeid(*this)))
        return *type;
    throw std::logic_error(TypeName(typeid(*this)) + " is not in the list of types");
}

namespace Types {

void Add(const Type& type) {
    Listed().byName[type.name] = &type;
    Listed().byId[*type.id] = &type;
}

const Type* Find(std::string_view name) {
    const auto found = Listed().byName.find(name);
    return found == Listed().byName.end() ? nullptr : found->second;
}

const Type* Find(const std::type_info& id) {
    const auto found = Listed().byId.find(id);
    return found == Listed().byId.end() ? nullptr : found->second;
}

// The names come out sorted, and they are views of the map's own keys, which stay in place when
// more types are added.
std::vector<std::string_view> ListedNames() {
    std::vector<std::string_view> names;
    for (const auto& entry : Listed().byName)
        names.push_back(entry.first);
    return names;
}

const Type& Named(const Node& name) {
    const Type* type = Find(name.Text());
    if (!type)
        name.Expected("a class from the list of types");
    return *type;
}

std::string NameOf(const std::type_info& id) {
    return TypeName(id);
}

} // namespace Types
} // namespace topsix
