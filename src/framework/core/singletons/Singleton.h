#pragma once

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/singletons/SingletonAttribute.h"

namespace topsix {

/// The part of `Singleton` that does not depend on the class.
class SingletonBase : public Component {
public:
    static constexpr SingletonAttribute singletonAttribute{};

    int ExecutionOrder() const override { return -1000; }

protected:
    /// What a run knows about one singleton class.
    struct Slot {
        const std::type_info& type;
        SingletonAttribute attribute;
        std::unique_ptr<Component> (*create)();
        Handle<SingletonBase> instance;

        void Claim(SingletonBase* newcomer, SceneObject* target, bool force);
        void Release();
        SingletonBase* FindInScenes() const;
    };

    /// Each runs once, when this becomes the instance and when it stops being it.
    virtual void OnInstantiate() {}
    virtual void OnUninstantiate() {}

    /// An override of one of these calls it first.
    void OnCreate() override;
    void OnDestroy() override;

    void Discard(SingletonAttribute::DestroyMode mode);

private:
    virtual Slot& OwnSlot() const = 0;
};

/// A component of which a run has one: `class Game : public Singleton<Game>`. It is the one that a scene holds, or
/// else is made on first use, and by default it outlives scene loads together with the root that it stands under.
template <class T>
class Singleton : public SingletonBase {
public:
    /// Empty when there is none and the class is not made on demand, or the game has quit.
    static Handle<T> Instance() {
        Slot& slot = PerRun<ClassSlot>();
        if (!slot.instance)
            slot.Claim(nullptr, nullptr, false);
        return static_cast<T*>(slot.instance.Get());
    }

    /// Empty when there is none; never makes one.
    static Handle<T> Existing() { return static_cast<T*>(PerRun<ClassSlot>().instance.Get()); }

    /// Offers a component as the instance. Without one, and with none in the scenes, one is added to `target` or to a
    /// new object, whether or not the class is made on demand.
    static void Instantiate(T* component = nullptr, SceneObject* target = nullptr) {
        PerRun<ClassSlot>().Claim(component, target, true);
    }

    /// Destroys the instance, if there is one, at the end of the frame.
    static void Uninstantiate(bool wholeObject) {
        using Mode = SingletonAttribute::DestroyMode;
        if (SingletonBase* instance = PerRun<ClassSlot>().instance)
            static_cast<Singleton*>(instance)->Discard(wholeObject ? Mode::Object : Mode::Component);
    }

private:
    struct ClassSlot : Slot {
        ClassSlot() : Slot{typeid(T), T::singletonAttribute, [] { return std::unique_ptr<Component>(new T()); }} {}
    };

    Slot& OwnSlot() const final { return PerRun<ClassSlot>(); }
};

} // namespace topsix
