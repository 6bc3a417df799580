/*
 * Builds tweens from the getters and setters of a scene object. Plain properties go through
 * `TweenProperty`, while single axes, angles and uniform scale bring their own pair of functions.
 * Jump and spiral are made with `Tween::Custom` and note their starting place when they begin, not
 * when they are made.
 */
#include "engine/tween/ObjectTweens.h"

#include <cmath>

namespace topsix {
namespace {

PropertyTween<float> OneAxis(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3),
                             Axis axis, float end, float seconds) {
    const auto setAxis = [&object, get, set, axis](float value) {
        // Read afresh at every step, so that something else may move the other two axes meanwhile.
        Vec3 all = (object.*get)();
        all[axis] = value;
        (object.*set)(all);
    };
    return {&object, [&object, get, axis] { return (object.*get)()[axis]; }, setAxis, end, seconds};
}

} // namespace

PropertyTween<Vec3> TweenPosition(Handle<SceneObject> object, Vec3 end, float seconds) {
    return TweenProperty(*object, &SceneObject::Position, &SceneObject::SetPosition, end, seconds);
}

PropertyTween<Vec3> TweenLocalPosition(Handle<SceneObject> object, Vec3 end, float seconds) {
    return TweenProperty(*object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end, seconds);
}

PropertyTween<float> TweenPosition(Handle<SceneObject> object, Axis axis, float end, float seconds) {
    return OneAxis(*object, &SceneObject::Position, &SceneObject::SetPosition, axis, end, seconds);
}

PropertyTween<float> TweenLocalPosition(Handle<SceneObject> object, Axis axis, float end, float seconds) {
    return OneAxis(*object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, end, seconds);
}

PropertyTween<Quat> TweenRotation(Handle<SceneObject> object, Quat end, float seconds) {
    return TweenProperty(*object, &SceneObject::Rotation, &SceneObject::SetRotation, end, seconds);
}

PropertyTween<Quat> TweenLocalRotation(Handle<SceneObject> object, Quat end, float seconds) {
    return TweenProperty(*object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, end, seconds);
}

PropertyTween<Vec3> TweenLocalAngles(Handle<SceneObject> object, Vec3 end, float seconds) {
    const auto get = [object] {
        const Vec3 angles = EulerAngles(object->LocalRotation());
        // Brings each angle to the turn nearest 0. From 350 degrees a tween to 10 starts at -10
        // and covers 20 degrees, not 340 backward.
        return Vec3(DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z));
    };
    return {&*object, get, [object](Vec3 angles) { object->SetLocalRotation(Euler(angles)); }, end, seconds};
}

PropertyTween<Vec3> TweenScale(Handle<SceneObject> object, Vec3 end, float seconds) {
    return TweenProperty(*object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, end, seconds);
}

PropertyTween<float> TweenScale(Handle<SceneObject> object, float end, float seconds) {
    // Only x is read, so an object scaled (1, 2, 3) has y and z pulled to x's value at the first
    // step.
    return {&*object, [object] { return object->LocalScale().x; },
            [object](float scale) { object->SetLocalScale(scale); }, end, seconds};
}

Tween TweenJump(Handle<SceneObject> object, Vec3 end, float height, int jumps, float seconds) {
    // Shared by both functions, which are copied into the tween: one writes the place at the
    // start, the other reads it.
    const auto start = std::make_shared<Vec3>();
    const auto apply = [=](float t) {
        // Progress within the current jump. With 2 jumps, `t` 0.25 gives 0.5, where 4 * 0.5 * 0.5
        // lifts by the full `height`. Between jumps and at the end the lift is 0, so the object
        // lands on the straight line.
        const float arc = Repeat(t * static_cast<float>(jumps), 1);
        object->SetPosition(LerpUnclamped(*start, end, t) + axisUp * (height * 4 * arc * (1 - arc)));
    };
    // `Linear` gives all jumps the same duration; the default ease would stretch the later ones.
    return Tween::Custom(&*object, seconds, apply, [=] { *start = object->Position(); }).SetEase(Ease::Linear);
}

Tween TweenSpiral(Handle<SceneObject> object, const Spiral& spiral, float seconds) {
    const auto start = std::make_shared<Vec3>();
    // Turns the up axis onto the spiral's, so that below y is the way along it and x and z span
    // the circle.
    const Quat frame = FromToRotation(axisUp, spiral.axis);
    // The capture copies `spiral` itself, though it is a reference here, so the caller's need not
    // outlive the call.
    const auto apply = [=](float t) {
        // With speed 1 over 2 seconds, `t` 0.5 gives radius 1 and, at frequency 10, an angle of 10
        // radians. `t` is eased, so under the default ease the widening slows toward the end.
        const float radius = spiral.speed * seconds * t;
        const float angle = spiral.frequency * radius;
        object->SetLocalPosition(*start +
                                 frame * Vec3(radius * std::cos(angle), spiral.depth * t, radius * std::sin(angle)));
    };
    return Tween::Custom(&*object, seconds, apply, [=] { *start = object->LocalPosition(); });
}

} // namespace topsix
