#pragma once

#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace topsix::Utils {

/// A camera on a child of another, which draws the set from the same place with the same lens into an interface
/// image. Its creator sets what it draws and where. Once disconnected it keeps the lens of its last picture.
class CameraClone : public Component {
public:
    /// A new child of the source camera's object, named after it, with a camera of its own.
    static CameraClone* Create(Camera& originalCamera);
    /// Destroys the object's component of that type, when it has one.
    template <class T>
    static void RemoveComponent(SceneObject& object) {
        if (T* component = object.GetComponent<T>())
            component->DestroyComponent();
    }

    const Handle<topsix::Camera>& Camera() const { return camera; }
    const Handle<topsix::Camera>& OriginalCamera() const { return originalCamera; }

    /// Stops following the source's lens and moves under `parent`, keeping its place in the world.
    void UnconnectOriginalCamera(SceneObject* parent);

protected:
    void OnFirstFrame() override;

private:
    void CopyLens();

    Handle<topsix::Camera> camera;
    Handle<topsix::Camera> originalCamera;

    REFLECT(CameraClone, Component, FIELDS(camera, originalCamera))
};

} // namespace topsix::Utils
