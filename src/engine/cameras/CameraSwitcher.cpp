/*
 * Moves the wanted camera and, during a blend, the one that was left, then mixes their poses.
 */
#include "engine/cameras/CameraSwitcher.h"

namespace topsix {

void CameraSwitcher::Advance(VirtualCameraBase* wanted, const CameraBlend& blend, float deltaTime, float aspect) {
    if (!wanted) {
        *this = {};
        return;
    }
    if (wanted != live) {
        // When a blend is interrupted no camera is kept, so the new blend starts from the mixed
        // pose, held still.
        left = running.IsComplete() ? live : nullptr;
        leftPose = pose;
        running = {live ? blend : CameraBlend{BlendStyle::Cut}};
        live = wanted;
        wanted->Restart();
    }

    wanted->Advance(deltaTime, aspect);
    pose = wanted->Pose(aspect);
    running.elapsed += deltaTime;
    // A duration of 0 counts as complete, so the division below never meets it.
    if (running.IsComplete())
        return;
    if (left && left->IsRunning()) {
        left->Advance(deltaTime, aspect);
        leftPose = left->Pose(aspect);
    }
    pose = Mix(leftPose, pose, running.WeightAt(running.elapsed / running.duration));
}

} // namespace topsix
