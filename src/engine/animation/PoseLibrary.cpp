/*
 * Builds a Pose from names, from a map, or from both. Read and ReadNames call each other until the
 * names run out, and later words override earlier ones number by number. Check reads every named
 * pose and drops the results, so a bad one shows up there.
 */
#include "engine/animation/PoseLibrary.h"

#include <sstream>

namespace topsix {
namespace {

bool IsCurveValue(const Node& node) {
    return node.IsScalar() && node.Text() != "show" && node.Text() != "hide";
}

} // namespace

void PoseLibrary::Check(const Checker&) const {
    for (const auto& [name, pose] : poses)
        Read(pose);
}

Pose PoseLibrary::Read(const Node& node, int depth) const {
    if (node.IsScalar())
        return ReadNames(node, depth);
    // The names go first wherever `pose` stands in the map, so the map's own entries lie on top.
    Pose pose = node.Find("pose") ? ReadNames(node["pose"], depth) : Pose();
    for (const Node::Entry& entry : node.Entries()) {
        if (entry.Name() == "pose" || entry.Name() == "ease")
            continue;
        if (IsCurveValue(entry.value))
            pose.curves[entry.Name()] = entry.value.AsFloat();
        else
            pose.Set(entry.Name(), Pose::ReadBone(entry.value));
    }
    return pose;
}

Pose PoseLibrary::ReadNames(const Node& names, int depth) const {
    // A chain without repeats goes no deeper than the number of poses. With two poses, one that
    // names itself fails at depth 3.
    if (depth > std::ssize(poses))
        names.Fail("this pose is made from itself");
    Pose pose;
    std::istringstream words(names.Text());
    for (std::string word; words >> word;) {
        const bool mirrored = word.starts_with('~');
        const auto named = poses.find(word.substr(mirrored ? 1 : 0));
        if (named == poses.end())
            names.Fail("there is no pose named \"" + word + "\" in the clip's `poses`");
        const Pose part = Read(named->second, depth + 1);
        pose.Overlay(mirrored ? part.Mirrored() : part);
    }
    return pose;
}

} // namespace topsix
