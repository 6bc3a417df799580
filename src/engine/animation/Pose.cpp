/*
 * Reads bones as sets of optional numbers and lays them over each other. A channel that nobody
 * mentioned stays empty, which differs from 0: Set then keeps the number that is already there.
 * Set also expands names that begin with Each, so Overlay can pass names on as they are.
 */
#include "engine/animation/Pose.h"

#include <algorithm>
#include <cmath>

namespace topsix {
namespace {

constexpr std::string_view left = "Left", right = "Right", each = "Each";
constexpr std::string_view channelNames[] = {"x", "y", "z", "pitch", "yaw", "roll", "width", "height", "depth"};

// For `squash`, `across` is 1 / sqrt(height), which keeps the volume: a height of 4 gives 0.5 by
// 0.5 by 4, or 1.
void SetScale(Pose::Bone& bone, float across, float height) {
    bone[BoneChannel::width] = bone[BoneChannel::depth] = across;
    bone[BoneChannel::height] = height;
}

// A place in channelNames doubles as the channel's index, so both must keep one order. Entries
// apply in turn, so a `width` after `size` wins.
void ReadChannel(Pose::Bone& bone, const Node::Entry& entry) {
    const float value = entry.value.AsFloat();
    if (const auto name = std::ranges::find(channelNames, entry.Name()); name != std::end(channelNames))
        bone[name - channelNames] = value;
    else if (entry.Name() == "size")
        SetScale(bone, value, value);
    else if (entry.Name() != "squash")
        entry.key.Expected("x, y, z, pitch, yaw, roll, width, height, depth, size or squash");
    else if (value > 0)
        SetScale(bone, 1 / std::sqrt(value), value);
    else
        entry.value.Expected("a number above 0");
}

// Sideways movement, yaw and roll change sign, while pitch and sizes stay. The test below is for
// presence, not for a value other than 0.
Pose::Bone Mirror(Pose::Bone bone) {
    for (const BoneChannel::Index channel : {BoneChannel::x, BoneChannel::yaw, BoneChannel::roll})
        if (bone[channel])
            bone[channel] = -*bone[channel];
    return bone;
}

// `LeftHand` becomes `RightHand` and the reverse; a name with neither prefix, such as `Head`,
// comes back unchanged.
std::string OtherSide(std::string name) {
    if (name.starts_with(left))
        return name.replace(0, left.size(), right);
    return name.starts_with(right) ? name.replace(0, right.size(), left) : name;
}

} // namespace

Pose::Bone Pose::ReadBone(const Node& node) {
    Bone bone;
    if (node.IsMap()) {
        for (const Node::Entry& entry : node.Entries())
            ReadChannel(bone, entry);
    } else if (node.IsList() && node.Items().size() == 3) {
        for (const BoneChannel::Index channel : {BoneChannel::x, BoneChannel::y, BoneChannel::z})
            bone[channel] = node.Items()[channel].AsFloat();
    } else if (node.IsScalar() && (node.Text() == "show" || node.Text() == "hide")) {
        bone[BoneChannel::shown] = node.Text() == "show";
    } else {
        node.Expected("a map such as {y: 0.1, roll: 20}, [x, y, z], show or hide");
    }
    return bone;
}

void Pose::Set(const std::string& name, const Bone& bone) {
    if (name.starts_with(each)) {
        const std::string rightName = std::string(right) + name.substr(each.size());
        Set(rightName, bone);
        // The numbers are meant for the right: `EachHand` with x at 0.1 sets RightHand to 0.1 and
        // LeftHand to -0.1.
        Set(OtherSide(rightName), Mirror(bone));
        return;
    }
    Bone& below = bones[name];
    for (int channel = 0; channel < BoneChannel::count; ++channel)
        if (bone[channel])
            below[channel] = bone[channel];
}

void Pose::Overlay(const Pose& top) {
    for (const auto& [name, bone] : top.bones)
        Set(name, bone);
    for (const auto& [name, value] : top.curves)
        curves[name] = value;
}

Pose Pose::Mirrored() const {
    Pose mirrored{{}, curves};
    for (const auto& [name, bone] : bones)
        mirrored.bones[OtherSide(name)] = Mirror(bone);
    return mirrored;
}

} // namespace topsix
