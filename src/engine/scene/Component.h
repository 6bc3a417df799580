#pragma once

#include "engine/assets/Object.h"

namespace topsix {

class RectTransform;
class SceneObject;

/// Behaviour or data on a scene object.
///
/// Its life: `OnFieldsSet`; `OnCreate` when its object is first active; `OnEnable` and `OnDisable` whenever it starts
/// and stops running; `OnFirstFrame` before its first frame call; `OnDestroy`, if it was created, at the end of the
/// frame in which it is destroyed. An exception that leaves a hook is logged.
class Component : public Object {
public:
    SceneObject* GetObject() const { return object; }
    /// The object's rectangle; null unless it is a piece of UI.
    RectTransform* GetRect() const;
    /// Another component of the same object. Needs `SceneObject.h`.
    template <class T>
    T* GetComponent() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enabled);
    /// Whether it is enabled on an active object: true from `OnEnable` to just before `OnDisable`.
    bool IsRunning() const { return running; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();
    /// Whether it or its object is about to be destroyed.
    bool IsDoomed() const;

    /// Among components that are created or called together, lower numbers go first.
    virtual int ExecutionOrder() const { return 0; }

    /// Runs once the fields have been loaded or copied, active or not.
    virtual void OnFieldsSet() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These reach running components only.
    virtual void OnAppPaused() {}
    virtual void OnAppResumed() {}
    virtual void OnAppQuit() {}
    virtual void OnRectResized() {}
    /// A child came, went, changed its place among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}

private:
    friend class RectTransform;
    friend class SceneObject;
    friend class World;

    enum FrameHook { physicsHook, frameHook, afterFrameHook, frameHookCount };

    // Override these like the others. They are private because reaching one here ends its calls.
    virtual void OnPhysicsStep() { unused[physicsHook] = true; }
    virtual void OnFrame() { unused[frameHook] = true; }
    virtual void OnAfterFrame() { unused[afterFrameHook] = true; }

    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool awaitsFirstFrame = false;
    bool started = false;
    bool doomed = false;
    bool ended = false;
    bool unused[frameHookCount] = {};

    REFLECT(Component, Object, FIELDS(enabled))
};

} // namespace topsix
