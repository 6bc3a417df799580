/*
 * Builds a second camera on a child of a source camera and copies the source's field of view and
 * clip planes just before each render. Position and rotation need no copying while the child hangs
 * under the source; UnconnectOriginalCamera ends both kinds of following.
 */
#include "match/cameras/CameraClone.h"

#include "engine/scene/SceneObject.h"

namespace topsix::Utils {

CameraClone* CameraClone::Create(topsix::Camera& originalCamera) {
    SceneObject* object =
        SceneObject::Create(originalCamera.GetObject()->name + "[CameraClone]", originalCamera.GetObject());
    // Zero offset, no rotation and unit scale make the child coincide with its parent, so moving
    // the source moves the clone.
    object->SetLocalPosition(Vec3(0));
    object->SetLocalRotation(noRotation);
    object->SetLocalScale(1);
    auto* clone = object->AddComponent<CameraClone>();
    clone->camera = object->AddComponent<topsix::Camera>();
    clone->originalCamera = &originalCamera;
    return clone;
}

void CameraClone::OnFirstFrame() {
    camera->onBeforeRender.Add({this, &CameraClone::CopyLens});
}

void CameraClone::CopyLens() {
    if (!originalCamera)
        return;
    camera->fieldOfView = originalCamera->fieldOfView;
    camera->farClip = originalCamera->farClip;
    camera->nearClip = originalCamera->nearClip;
}

void CameraClone::UnconnectOriginalCamera(SceneObject* parent) {
    originalCamera = {};
    GetObject()->SetParent(parent, SceneObject::Keep::World);
}

} // namespace topsix::Utils
