/*
 * Holds elements in their authored order and finds them by a linear search over one text field.
 * `Initialize` passes the call on to the elements, and `Check` demands that no entry is null,
 * since both the loop and the search read through the references.
 */
#pragma once

#include "engine/assets/Checker.h"
#include "framework/core/stores/Element.h"

#include <algorithm>

namespace topsix {

/// An authored collection, such as the skins. `T` derives from `Datastores::Element`.
template <class T>
class Store : public Asset {
public:
    std::vector<Ref<T>> elements;

    /// The first that matches exactly, or null.
    Ref<T> GetElementByGuid(std::string_view guid) const { return Find(&Datastores::Element::guid, guid); }
    // Elements left with the default name all match "Unnamed", and the earliest is returned.
    Ref<T> GetElementByName(std::string_view name) const { return Find(&Datastores::Element::name, name); }

    virtual void Initialize() {
        for (const Ref<T>& element : elements)
            element->Initialize();
    }

    void Check(const Checker& check) const {
        check.That(std::ranges::count(elements, nullptr) == 0, elements, "no empty entry");
    }

private:
    Ref<T> Find(std::string Datastores::Element::*field, std::string_view value) const {
        const auto found = std::ranges::find(elements, value, field);
        return found == elements.end() ? nullptr : *found;
    }

    REFLECT(Store, Asset, FIELDS(elements))
};

} // namespace topsix
