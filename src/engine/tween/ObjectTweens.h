#pragma once

#include "engine/core/Axis.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

/// Tweens of a scene object's place. Their target is the object. An empty one throws `EmptyHandleError`.
namespace topsix {

PropertyTween<Vec3> TweenPosition(Handle<SceneObject> object, Vec3 end, float seconds);
PropertyTween<Vec3> TweenLocalPosition(Handle<SceneObject> object, Vec3 end, float seconds);
/// Along one axis; the other two stay free.
PropertyTween<float> TweenPosition(Handle<SceneObject> object, Axis axis, float end, float seconds);
PropertyTween<float> TweenLocalPosition(Handle<SceneObject> object, Axis axis, float end, float seconds);

/// The short way round.
PropertyTween<Quat> TweenRotation(Handle<SceneObject> object, Quat end, float seconds);
PropertyTween<Quat> TweenLocalRotation(Handle<SceneObject> object, Quat end, float seconds);
/// Through the angles themselves, so it may go the long way or several times round. Without `From` it starts from
/// angles between -180 and 180.
PropertyTween<Vec3> TweenLocalAngles(Handle<SceneObject> object, Vec3 end, float seconds);

PropertyTween<Vec3> TweenScale(Handle<SceneObject> object, Vec3 end, float seconds);
/// The same on all axes, starting from the scale on x.
PropertyTween<float> TweenScale(Handle<SceneObject> object, float end, float seconds);

/// To a place in the world in `jumps` arcs that rise `height` above the straight way.
Tween TweenJump(Handle<SceneObject> object, Vec3 end, float height, int jumps, float seconds);

struct Spiral {
    Vec3 axis = axisUp;
    /// Units a second by which the circle widens.
    float speed = 1;
    /// Radians of turn for each unit that it widens.
    float frequency = 10;
    /// How far it goes along the axis in all.
    float depth = 0;
};
/// Outward from where the object stands in its parent when the tween starts.
Tween TweenSpiral(Handle<SceneObject> object, const Spiral& spiral, float seconds);

} // namespace topsix
