/*
 * Makes clones of a scene object and reuses those handed back. `MakeClone` looks in this object's
 * own pool before it copies, while `Unclone` returns a clone to the first template, however long
 * the chain of copies.
 */
#include "framework/core/prototypes/Prototype.h"

#include <algorithm>

namespace topsix {

PrototypeBase& PrototypeBase::MakeClone() {
    PrototypeBase* reused = TakeFromPool();
    PrototypeBase& clone = reused ? *reused : CopySelf();
    // Without this a reused clone would still count as handed back, and its next `Unclone` would
    // do nothing.
    clone.pooled = false;
    clone.GetObject()->SetActive(true);
    clone.OnClone();
    return clone;
}

void PrototypeBase::Unclone() {
    if (IsOriginal() || std::exchange(pooled, true))
        return;
    GetObject()->SetActive(false);
    OnUnclone();
    FindOriginal().poolClones.emplace_back(this);
}

PrototypeBase& PrototypeBase::FindOriginal() {
    return IsOriginal() ? *this : clonedFrom->FindOriginal();
}

void PrototypeBase::OnFirstFrame() {
    if (IsOriginal())
        GetObject()->SetActive(false);
}

void PrototypeBase::OnDestroy() {
    while (PrototypeBase* clone = TakeFromPool())
        clone->GetObject()->Destroy();
}

PrototypeBase* PrototypeBase::TakeFromPool() {
    while (!poolClones.empty()) {
        PrototypeBase* clone = poolClones.back();
        poolClones.pop_back();
        // A clone can be destroyed while it lies in the pool, so dead and doomed ones are dropped
        // here.
        if (clone && !clone->IsDoomed())
            return clone;
    }
    return nullptr;
}

PrototypeBase& PrototypeBase::CopySelf() {
    const auto& copies = GetObject()->Copy(GetObject()->Parent())->Components();
    auto& clone = static_cast<PrototypeBase&>(**std::ranges::find_if(copies, [this](const auto& component) {
        const Component& candidate = *component;
        return typeid(candidate) == typeid(*this);
    }));
    // Marks the copy as a clone, so that `OnFirstFrame` does not hide it as a template.
    clone.clonedFrom = this;
    return clone;
}

} // namespace topsix
