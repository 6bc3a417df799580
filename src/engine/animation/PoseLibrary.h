#pragma once

#include "engine/animation/Pose.h"
#include "engine/assets/Asset.h"

namespace topsix {

/// The named poses that the clips of one rig share.
class PoseLibrary : public Asset {
public:
    /// Lies under every key.
    Node rest;
    /// Seconds by which a bone trails the keys, so that a body does not move all of a piece.
    std::map<std::string, float> lag;

    /// Reads names ("crouch happy", with "~" before a name to mirror it), or a map of bones and curves that goes on
    /// top of the names under its key `pose`. The key `ease` is left to the clip.
    Pose Read(const Node& node) const { return Read(node, 0); }

    void Check(const Checker& check) const;

private:
    Pose Read(const Node& node, int depth) const;
    Pose ReadNames(const Node& names, int depth) const;

    std::map<std::string, Node> poses;

    REFLECT(PoseLibrary, Asset, FIELDS(rest, lag, poses))
};

} // namespace topsix
