#pragma once

#include "engine/scene/SceneObject.h"

namespace topsix {

/// The part of `Prototype` that does not depend on the class.
class PrototypeBase : public Component {
public:
    /// True for the template, and for a clone whose template is gone.
    bool IsOriginal() const { return !clonedFrom; }
    /// Hides this clone and hands it back for reuse. Does nothing on a template or on a clone that is back already.
    void Unclone();

protected:
    /// Sets up a clone, new or reused, once it is active.
    virtual void OnClone() {}
    /// Clears a clone once it is inactive. What is not cleared here is still there when it is reused.
    virtual void OnUnclone() {}

    /// An override of one of these calls it first.
    void OnFirstFrame() override;
    void OnDestroy() override;

    PrototypeBase& MakeClone();
    PrototypeBase& FindOriginal();

private:
    PrototypeBase* TakeFromPool();
    PrototypeBase& CopySelf();

    Handle<PrototypeBase> clonedFrom;
    std::vector<Handle<PrototypeBase>> poolClones;
    bool pooled = false;
};

/// An object that is authored in place, hides itself, and makes clones beside itself: a line of a list, a key, a
/// flying coin. `class Key : public Prototype<Key>`.
template <class T>
class Prototype : public PrototypeBase {
public:
    /// An active clone: the one handed back last, or else a new copy.
    T* Clone() { return static_cast<T*>(&MakeClone()); }
    /// The first template, also from a clone of a clone.
    T* Original() { return static_cast<T*>(&FindOriginal()); }
};

} // namespace topsix
