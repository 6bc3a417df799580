#pragma once

#include "framework/core/stores/ElementSaveable.h"
#include "framework/core/stores/Store.h"

namespace topsix {

/// A store that keeps its elements' states in one save record. `T` derives from `ElementSaveable`.
template <class T>
class StoreSaveable : public Store<T> {
public:
    /// The record's name, which must never change. An asset must give it.
    std::string saveName = NewGuid();

    /// Loads the record and applies it to the elements.
    void Initialize() override {
        storeSave = StoreSave::CreateAndLoad(saveName);
        for (const Ref<T>& element : this->elements)
            element->SetStoreSave(storeSave);
        Store<T>::Initialize();
    }

    /// Throws before `Initialize`, when it would replace the saved states with defaults.
    virtual void Save() {
        if (!storeSave)
            throw std::logic_error("the store \"" + saveName + "\" cannot be saved before it is initialized");
        for (const Ref<T>& element : this->elements) {
            // An element that is also in another store may have been given that one's record since.
            element->SetStoreSave(storeSave);
            element->Save();
        }
        storeSave->Save();
    }

    void Check(const Checker& check) const {
        check.That(check.NodeOf(&saveName).IsScalar(), saveName, "a `saveName` for the store's save file");
    }

private:
    Ref<StoreSave> storeSave;

    REFLECT(StoreSaveable, Store<T>, FIELDS(saveName))
};

} // namespace topsix
