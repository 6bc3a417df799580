/*
 * Mixes clips into places relative to each object's rest and writes the result to the scene. Mix
 * blends one clip into `layer`, EndLayer folds `layer` into `total`, and Apply puts `total` on top
 * of the rest. Each stage resets what it has read, so the calls must come in that order.
 * SolveLimbs reads positions that Apply writes and so belongs after it.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/Limb.h"
#include "engine/scene/SceneObject.h"
#include "platform/Log.h"

namespace topsix {
namespace {

Vec3 Three(const BoneChannel::Values& values, BoneChannel::Index first) {
    return {values[first], values[first + 1], values[first + 2]};
}

} // namespace

Skeleton::Skeleton(SceneObject& root) : root(root) {
    for (Limb* limb : root.GetComponentsInChildren<Limb>(true)) {
        limbs.push_back(limb);
        // An end that was drawn to a goal has to come back, whether or not a clip moves it.
        bones[Add(*limb->end)].moves = true;
    }
}

// Returns the existing number for a known object, so its rest is taken once and not again after a
// clip has moved it. Numbers stay valid as bones are added; references into `bones` may not.
int Skeleton::Add(SceneObject& object) {
    for (int index = 0; index < std::ssize(bones); ++index)
        if (bones[index].object == &object)
            return index;
    Bone& bone = bones.emplace_back();
    bone.object = &object;
    bone.rest = {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
    return static_cast<int>(bones.size()) - 1;
}

const Skeleton::Binding& Skeleton::Bind(const Ref<AnimationClip>& clip) {
    const auto [entry, isNew] = bindings.try_emplace(clip);
    Binding& binding = entry->second;
    if (!isNew)
        return binding;
    for (const AnimationClip::Track& track : clip->Bones()) {
        SceneObject* object = track.name == "." ? &root : root.Search(track.name);
        // A missing object still gets an entry, as Mix uses one index for the clip's tracks and
        // for the binding.
        binding.push_back(object ? Add(*object) : -1);
        if (!object) {
            Log::Error("The clip \"{}\" moves \"{}\", which is not below {}", clip->AssetName(), track.name,
                       root.Path());
            continue;
        }
        Bone& bone = bones[binding.back()];
        // Flags add up over all clips bound so far, so what one clip moved goes back to rest while
        // another plays.
        bone.moves |= track.moves;
        bone.turns |= track.turns;
        bone.scales |= track.scales;
    }
    return binding;
}

void Skeleton::Mix(const Ref<AnimationClip>& clip, float time, float weight) {
    if (clip) {
        const Binding& binding = Bind(clip);
        for (std::size_t track = 0; track < binding.size(); ++track) {
            if (binding[track] < 0)
                continue;
            const BoneChannel::Values values = clip->Sample(clip->Bones()[track], time);
            const Vec3 angles = Three(values, BoneChannel::pitch);
            bones[binding[track]].clip = {Three(values, BoneChannel::x), angles == Vec3(0) ? noRotation : Euler(angles),
                                          glm::max(Three(values, BoneChannel::width), 0.f),
                                          values[BoneChannel::shown] > 0};
        }
    }
    // Every bone takes part, not only the clip's: one that the clip leaves out has a default
    // `clip`, which draws it towards rest. Visibility cannot blend and switches at half weight.
    for (Bone& bone : bones) {
        const Place from = bone.layer, to = std::exchange(bone.clip, {});
        bone.layer = weight >= 1
                         ? to
                         : Place{Lerp(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
                                 Lerp(from.scale, to.scale, weight), weight < 0.5f ? from.shown : to.shown};
    }
}

void Skeleton::EndLayer() {
    for (Bone& bone : bones) {
        const Place layer = std::exchange(bone.layer, {});
        bone.total.position += layer.position;
        bone.total.rotation = bone.total.rotation * layer.rotation;
        // A hidden bone gets scale 0, and no later layer can bring it back by multiplying.
        bone.total.scale *= layer.shown ? layer.scale : Vec3(0);
    }
}

void Skeleton::Apply() {
    for (Bone& bone : bones) {
        const Place total = std::exchange(bone.total, {});
        SceneObject* object = bone.object;
        if (object && bone.moves)
            object->SetLocalPosition(bone.rest.position + total.position);
        if (object && bone.turns)
            object->SetLocalRotation(bone.rest.rotation * total.rotation);
        if (object && bone.scales)
            object->SetLocalScale(bone.rest.scale * total.scale);
    }
}

SceneObject* Skeleton::LimbEnd(std::string_view name) {
    for (const Limb* limb : limbs)
        if (limb && limb->end->name == name)
            return limb->end;
    return nullptr;
}

void Skeleton::SolveLimbs() {
    for (Limb* limb : limbs)
        if (limb)
            limb->Solve();
}

} // namespace topsix
