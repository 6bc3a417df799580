/*
 * Keeps the enabled cameras of a run in the order in which they were enabled, and picks the live
 * one from that list.
 */
#include "engine/cameras/VirtualCameraBase.h"

#include "engine/cameras/compound/CompoundCamera.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace topsix {
namespace {

struct RunningCameras {
    std::vector<VirtualCameraBase*> all;
};

} // namespace

VirtualCameraBase* VirtualCameraBase::Foremost() {
    VirtualCameraBase* foremost = nullptr;
    for (VirtualCameraBase* camera : PerRun<RunningCameras>().all) {
        const SceneObject* parent = camera->GetObject()->Parent();
        // Because of `>=` the later of two equals wins: of priorities 5, 7 and 7, the third camera
        // is taken.
        if ((!foremost || camera->priority >= foremost->priority) &&
            !(parent && parent->GetComponent<CompoundCamera>()))
            foremost = camera;
    }
    return foremost;
}

void VirtualCameraBase::OnEnable() {
    PerRun<RunningCameras>().all.push_back(this);
}

void VirtualCameraBase::OnDisable() {
    // This keeps the order of the rest, on which ties depend.
    std::erase(PerRun<RunningCameras>().all, this);
}

} // namespace topsix
