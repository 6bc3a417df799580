#pragma once

#include "framework/core/stores/Element.h"
#include "framework/core/stores/StoreSave.h"

namespace topsix {

/// The part of `ElementSaveable` that does not depend on the state.
class ElementSaveableBase : public Datastores::Element {
public:
    void SetStoreSave(Ref<StoreSave> record) { storeSave = std::move(record); }
    /// Puts the state in the store's record. The store's `Save` writes the file.
    virtual void Save() {}

protected:
    /// False when there is no saved state, or none that can be read.
    bool ReadState(const std::type_info& type, void* state) const;
    void WriteState(const std::type_info& type, const void* state) const;

private:
    Ref<StoreSave> storeSave;
};

/// An element whose state is kept between runs. `T` is a plain record with `REFLECT`, which is put in the list of types
/// beside the element: `AddTypes<Skin, SkinSave>()`.
template <class T>
class ElementSaveable : public ElementSaveableBase {
public:
    void Initialize() override {
        T state{};
        FromElementSave(ReadState(typeid(T), &state) ? &state : nullptr);
        Element::Initialize();
    }

    void Save() override {
        const T state = ToElementSave();
        WriteState(typeid(T), &state);
    }

protected:
    /// Null stands for an element that was never saved.
    virtual void FromElementSave(const T* elementSave) = 0;
    virtual T ToElementSave() const = 0;
};

} // namespace topsix
