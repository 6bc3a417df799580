/*
 * Carries an element's state to and from its text in the store's record, under the element's guid.
 * Reading reports a missing or faulty state as false, whereas writing without a record throws.
 */
#include "framework/core/stores/ElementSaveable.h"

#include "framework/core/saves/RecordJson.h"
#include "platform/Log.h"

namespace topsix {
namespace {

const Type& StateType(const std::type_info& id) {
    const Type* type = Types::Find(id);
    if (!type)
        throw std::logic_error(fmt::format("the element state {} is not in the list of types", Types::NameOf(id)));
    return *type;
}

} // namespace

bool ElementSaveableBase::ReadState(const std::type_info& id, void* state) const {
    // Looked up first, so an unlisted type throws even when nothing is saved.
    const Type& type = StateType(id);
    const std::string json = storeSave ? storeSave->GetData(guid) : "";
    if (json.empty())
        return false;
    try {
        ReadRecord(json, type, {state});
        return true;
    } catch (const DataError& error) {
        Log::Warning("The saved state of \"{}\" cannot be read and is left out: {}", name, error.what());
        // Even if the fault left `state` half filled, false makes `Initialize` pass on null
        // instead.
        return false;
    }
}

void ElementSaveableBase::WriteState(const std::type_info& id, const void* state) const {
    if (!storeSave)
        throw std::logic_error(fmt::format("\"{}\" cannot be saved before its store is initialized", name));
    storeSave->SetData(guid, WriteRecord(StateType(id), state));
}

} // namespace topsix
