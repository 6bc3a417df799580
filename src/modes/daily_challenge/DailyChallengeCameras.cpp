/*
 * Keeps the room camera's framing in step with the question screen and the device's shape after
 * each frame, and lets callers aim the door camera by moving its target object and its sideways
 * offset.
 */
#include "modes/daily_challenge/DailyChallengeCameras.h"

#include "engine/cameras/GroupComposer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/device/Device.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeQuestion.h"
#include "platform/Log.h"

namespace topsix {

void CameraRoom::OnCreate() {
    ManagedVirtualCamera::OnCreate();
    groupFraming = GetComponent<GroupComposer>();
}

// The two heights run in opposite directions: a zone centre at 0.6 gives a screenY of 0.4.
void CameraRoom::OnAfterFrame() {
    if (!groupFraming)
        return;
    // The crowd goes to the middle of the free zone between the question and the buttons, wherever the layout put it.
    if (const Handle<MenuDailyChallengeQuestion> question = MenuDailyChallengeQuestion::Instance())
        groupFraming->screenY = 1 - question->PlayZoneCenterYPercent();
    if (const Handle<Device> device = Device::Instance())
        groupFraming->groupFramingSize = groupFramingRatio.Lerp(device->RatioPercent());
}

void CameraDoor::OnCreate() {
    ManagedVirtualCamera::OnCreate();
    if (!GetComponent<Follower>())
        Log::Error("The door camera '{}' needs a Follower to frame its door from the side", GetObject()->name);
}

void CameraDoor::SetFollowOffsetX(float value) {
    if (Follower* follower = GetComponent<Follower>())
        follower->followOffset.x = value;
}

// Copies the position once, so the camera does not follow a door that moves later.
void CameraDoor::SetTarget(const SceneObject& target) {
    if (transformTarget)
        transformTarget->SetPosition(target.Position());
}

} // namespace topsix
