/*
 * Converts between the live legacy profile and its saved record by matching the names of reflected
 * fields. A field renamed on one side only is therefore dropped without an error, in `From` and
 * `CopyTo` as in files read by `FromNode`.
 */
#include "match/legacy/PlayerDataToSave.h"

#include "engine/assets/Describe.h"
#include "engine/assets/Reader.h"

namespace topsix {
namespace {

const Field* FieldNamed(const Type& type, std::string_view name) {
    const auto found = std::ranges::find(type.fields, name, &Field::name);
    return found == type.fields.end() ? nullptr : &*found;
}

/// Copies each field of one record into the field of the same name in the other, through its saved form.
void CopySameNames(const Type& fromType, const void* from, const Type& toType, void* to) {
    Reader reader(Reader::Source::Saved);
    for (const Field& field : fromType.fields)
        if (const Field* target = FieldNamed(toType, field.name))
            target->ops->read(target->addressIn(to), field.ops->write(field.addressIn(const_cast<void*>(from))),
                              reader);
}

} // namespace

PlayerDataToSave PlayerDataToSave::From(const PlayerData& playerData) {
    PlayerDataToSave record;
    CopySameNames(TypeOf<PlayerData>(), InstanceOf(playerData), TypeOf<PlayerDataToSave>(), &record);
    return record;
}

PlayerDataToSave PlayerDataToSave::FromNode(const Node& members) {
    if (!members.IsMap())
        members.Expected("an object");
    const Type& type = TypeOf<PlayerDataToSave>();
    const PlayerDataToSave fresh;
    PlayerDataToSave record;
    Reader reader(Reader::Source::Saved);
    for (const Node::Entry& entry : members.Entries()) {
        const Field* field = entry.key.IsScalar() ? FieldNamed(type, entry.Name()) : nullptr;
        if (!field)
            continue;
        try {
            field->ops->read(field->addressIn(&record), entry.value, reader);
        } catch (const DataError&) {
            // Whatever the failed read left in the field is replaced, so `victoriesLastGames` goes
            // back to five zeros and the other members are still read. An exception other than
            // `DataError` ends the whole reading.
            field->ops->copy(field->addressIn(&record), field->addressIn(const_cast<PlayerDataToSave*>(&fresh)), {});
        }
    }
    return record;
}

// Fields that the record lacks, such as `adDebug`, keep their value in `playerData`. The others
// are overwritten even by an empty or zero value: a `randomSkinPrice` missing from the file
// arrives as 0, which `PlayerData::Load` then turns into 200.
void PlayerDataToSave::CopyTo(PlayerData& playerData) const {
    CopySameNames(TypeOf<PlayerDataToSave>(), this, TypeOf<PlayerData>(), InstanceOf(playerData));
}

} // namespace topsix
