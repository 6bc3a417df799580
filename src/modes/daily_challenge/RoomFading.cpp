#include "modes/daily_challenge/Room.h"

#include "engine/render/scene/MeshRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "modes/daily_challenge/Contestant.h"
#include "modes/daily_challenge/FadingTweens.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeRoomDisplay.h"

#include <algorithm>

namespace topsix {

namespace {

/// How dark a waiting room is under the projector.
constexpr float projectorDarkAlpha = 0.75f;
/// How far a room that is left behind slides away under the light fading.
constexpr float lightLeaveDistance = 25;
/// The share of the fade-out after which that room slides away, and for how long.
constexpr float lightLeaveShare = 0.25f;
/// The share of the fade-out in which the next room's back wall rises.
constexpr float wallShareCamera = 0.1f;
constexpr float wallShareLight = 0.25f;
constexpr float wallDepth = -2;
/// The longest that the back wall waits for the crowd to come in, should one of them never get through.
constexpr float wallWaitAtMost = 6;
/// How far in front of the back wall a contestant stands clear of it as it rises.
constexpr float wallClearance = 1;

DailyChallenge::FadeTypes FadeType() {
    const Handle<DailyChallenge> level = DailyChallenge::Instance();
    return level ? level->FadeType() : DailyChallenge::FadeTypes::None;
}

/// The overlay is switched off while it is clear, so that a room in play costs nothing for it.
Tween FadeOverlay(const Handle<MeshRenderer>& overlay, float from, float to, float seconds) {
    if (!overlay)
        return {};
    Tween::KillAllOf(overlay.Get(), true);
    overlay->GetObject()->SetActive(true);
    overlay->SetAlpha(from);
    return Tween::Float(overlay.Get(), from, to, seconds, [overlay](float alpha) { overlay->SetAlpha(alpha); })
        .OnComplete([overlay, to] {
            if (to <= 0)
                overlay->GetObject()->SetActive(false);
        });
}

Tween FadeImage(const Handle<CanvasGroup>& group, float from, float to, float seconds) {
    if (!group)
        return {};
    Tween::KillAllOf(group.Get(), true);
    return TweenAlpha(group, to, seconds).From(from);
}

Handle<MenuDailyChallengeRoomDisplay> Display() {
    return MenuDailyChallengeRoomDisplay::Instance();
}

} // namespace

void Room::SelectRoom(float duration) {
    const Handle<DailyChallenge> level = DailyChallenge::Instance();
    if (!level)
        return;
    switch (level->FadeType()) {
    case DailyChallenge::FadeTypes::Projector:
        FadeOverlay(darkProjectorRenderer, projectorDarkAlpha, 0, duration);
        break;
    case DailyChallenge::FadeTypes::Light:
        SetLayer(level->RenderLayerRoomSelect());
        Fading::TweenIntensity(level->LightRoomSelect(), 0, 1, duration).OnComplete([this] {
            if (const Handle<DailyChallenge> current = DailyChallenge::Instance())
                SetLayer(current->RenderLayerRoomEnabled());
        });
        break;
    case DailyChallenge::FadeTypes::Camera:
        SetLayer(level->RenderLayerRoomSelect());
        if (const Handle<MenuDailyChallengeRoomDisplay> display = Display())
            FadeImage(display->CanvasGroupCameraRoomSelect(), 0, 1, duration);
        // The room changes layer when the picture is whole, also when there is no picture to wait for.
        Tween::Float(this, 0, 1, duration, [](float) {}).OnComplete([this] {
            if (const Handle<DailyChallenge> current = DailyChallenge::Instance())
                SetLayer(current->RenderLayerRoomEnabled());
        });
        break;
    case DailyChallenge::FadeTypes::None: break;
    }
}

void Room::UnSelectProjector(float duration) {
    FadeOverlay(darkProjectorRenderer, 0, projectorDarkAlpha, duration);
}

void Room::UnSelectRoom(Room& nextRoom, float duration) {
    const Handle<DailyChallenge> level = DailyChallenge::Instance();
    if (!level)
        return;
    const Handle<MenuDailyChallengeRoomDisplay> display = Display();
    switch (level->FadeType()) {
    case DailyChallenge::FadeTypes::Camera:
        SetLayer(level->RenderLayerRoomUnselect());
        if (display)
            FadeImage(display->CanvasGroupCameraRoomUnselect(), 1, 0, duration);
        nextRoom.PopInWall(wallShareCamera * duration);
        break;
    case DailyChallenge::FadeTypes::None: nextRoom.PopInWall(wallShareCamera * duration); break;
    case DailyChallenge::FadeTypes::Light: {
        SetLayer(level->RenderLayerRoomUnselect());
        Fading::TweenIntensity(level->LightRoomUnselect(), 1, 0, duration);
        const Handle<Room> next = &nextRoom;
        Tween::DelayedCall(this, lightLeaveShare * duration, [this, next, duration] {
            const float back = GetObject()->LocalPosition().z - lightLeaveDistance;
            TweenLocalPosition(GetObject(), depthAxis, back, lightLeaveShare * duration).SetEase(Ease::InSine);
            if (next)
                next->PopInWall(wallShareLight * duration);
        });
        break;
    }
    case DailyChallenge::FadeTypes::Projector:
        SetLayer(level->RenderLayerRoomUnselect());
        if (display)
            FadeImage(display->CanvasGroupCameraRoomUnselect(), 1, 0, duration);
        // Its crowd of the fallen goes with it.
        Tween::Float(this, 0, 1, duration, [](float) {}).OnComplete([this] { GetObject()->SetActive(false); });
        nextRoom.PopInWall(wallShareCamera * duration);
        break;
    }
}

bool Room::InsideWall(const DailyChallenges::Contestant& contestant) const {
    return inWallFull->InverseTransformPoint(contestant.GetObject()->Position()).z > wallClearance;
}

void Room::PopInWall(float duration) {
    if (FadeType() == DailyChallenge::FadeTypes::None || !inWallFull)
        return;
    // It closes the room behind the crowd that has just come in, so it waits until the last of them is past it.
    wallSequence.Destroy();
    wallSequence = TaskSequence(this);
    wallSequence
        .AddWaitConditionMaxTime(wallWaitAtMost,
                                 [this] {
                                     const Handle<DailyChallenge> level = DailyChallenge::Instance();
                                     return !level || std::ranges::all_of(
                                                          level->ContestantPlayings(), [this](const auto& contestant) {
                                                              return !contestant || InsideWall(*contestant);
                                                          });
                                 })
        .AddTask([this, duration] {
            inWallFull->SetActive(true);
            TweenLocalPosition(inWallFull, verticalAxis, 0, duration).From(wallDepth).SetEase(Ease::OutSine);
        })
        .Start();
}

} // namespace topsix
