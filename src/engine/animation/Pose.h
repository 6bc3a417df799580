#pragma once

#include "engine/assets/Node.h"

#include <array>
#include <map>
#include <optional>

namespace topsix {

/// The numbers by which a bone departs from where its template put it.
namespace BoneChannel {
enum Index { x, y, z, pitch, yaw, roll, width, height, depth, shown, count };
using Values = std::array<float, count>;
constexpr Values unchanged{0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
} // namespace BoneChannel

/// What an author said about some bones and curves. Poses are laid over each other, number by number.
struct Pose {
    using Bone = std::array<std::optional<float>, BoneChannel::count>;

    /// The pseudo-bone that holds root motion.
    static constexpr std::string_view travel = "travel";

    std::map<std::string, Bone> bones;
    std::map<std::string, float> curves;

    /// Reads `{x: 0.1, roll: 20}`, `[x, y, z]`, `show` or `hide`.
    static Bone ReadBone(const Node& node);
    /// "EachHand" stands for "RightHand" and, mirrored, "LeftHand".
    void Set(const std::string& name, const Bone& bone);
    void Overlay(const Pose& top);
    /// Left for right.
    Pose Mirrored() const;
};

} // namespace topsix
