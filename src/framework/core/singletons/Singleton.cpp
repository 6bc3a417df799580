/*
 * Decides which component is the instance of a singleton class. Creation hooks and first use both
 * lead to `Claim`, which settles a conflict, searches the scenes or makes a component, and then
 * records the winner in the class's slot. `OnDestroy` empties the slot again, so a later claim can
 * fill it.
 */
#include "framework/core/singletons/Singleton.h"

#include "engine/assets/Type.h"
#include "engine/scene/Scene.h"

namespace topsix {
namespace {

void KeepAcrossScenes(SceneObject* object) {
    // The root is what moves, so the singleton's whole tree is kept with it.
    while (object->Parent())
        object = object->Parent();
    if (&object->GetScene() != &Scenes::Kept())
        Scenes::Kept().Adopt(*object);
}

} // namespace

void SingletonBase::Slot::Claim(SingletonBase* newcomer, SceneObject* target, bool force) {
    if (App().HasQuit() || (instance && instance == newcomer))
        return;
    if (instance) {
        if (attribute.multipleInstance == SingletonAttribute::MultipleInstanceMode::Ignore) {
            // A claim without a component, as from `Instantiate()`, leaves the present instance
            // alone.
            if (newcomer)
                newcomer->Discard(attribute.destroy);
            return;
        }
        instance->Discard(attribute.destroy);
        Release();
    }

    SingletonBase* chosen = newcomer ? newcomer : FindInScenes();
    if (!chosen && (force || attribute.autoCreate == SingletonAttribute::AutoCreateMode::Enable)) {
        target = target ? target : SceneObject::Create(Types::NameOf(type));
        chosen = static_cast<SingletonBase*>(target->AddComponent(create()));
    }
    // On an active object, the new component's creation hook has made the claim already.
    if (!chosen || instance)
        return;

    instance = chosen;
    if (attribute.dontDestroyOnLoad == SingletonAttribute::DontDestroyOnLoadMode::Enable)
        KeepAcrossScenes(chosen->GetObject());
    // Comes last, so that the hook already finds this component through `Instance`.
    chosen->OnInstantiate();
}

void SingletonBase::Slot::Release() {
    instance->OnUninstantiate();
    instance = nullptr;
}

SingletonBase* SingletonBase::Slot::FindInScenes() const {
    // A component just discarded by `Claim` may still be listed, hence the check for doomed ones.
    for (SingletonBase* candidate : Scenes::FindAll<SingletonBase>())
        if (&candidate->OwnSlot() == this && !candidate->IsDoomed())
            return candidate;
    return nullptr;
}

void SingletonBase::OnCreate() {
    OwnSlot().Claim(this, nullptr, false);
}

void SingletonBase::OnDestroy() {
    // A replaced or ignored component is not the instance, and its end must not empty the slot for
    // the one that is.
    if (OwnSlot().instance == this)
        OwnSlot().Release();
}

void SingletonBase::Discard(SingletonAttribute::DestroyMode mode) {
    if (mode == SingletonAttribute::DestroyMode::Object)
        GetObject()->Destroy();
    else
        DestroyComponent();
}

} // namespace topsix
