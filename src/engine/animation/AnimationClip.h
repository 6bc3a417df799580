#pragma once

#include "engine/animation/PoseLibrary.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace topsix {

/// Key poses over time, with waves on top. docs/authoring.md tells how one is written.
class AnimationClip : public Asset {
public:
    /// A sine wave on a bone, for a shiver or a wag that would take many keys.
    struct Wave {
        std::string bone;
        Node by;
        /// Cycles a second, and the share of a cycle that it is ahead.
        float rate = 1, phase = 0;
        /// With an end, it swells and dies away between the two.
        float from = 0, to = 0;

        REFLECT(Wave, void, FIELDS(bone, by, rate, phase, from, to))
    };

    /// One bone or curve through all the keys. A curve uses the first channel.
    struct Track {
        struct Ripple {
            const Wave* wave;
            BoneChannel::Values reach;
        };
        std::string name;
        float lag = 0;
        /// What the clip says nothing about is left to others, such as tweens.
        bool moves = false, turns = false, scales = false;
        std::vector<BoneChannel::Values> values, slopes;
        std::vector<Ripple> ripples;
    };

    /// The time of the key that it goes back to from its last, which should repeat that key. Unset, it plays once.
    std::optional<float> loopFrom;

    float Length() const { return times.back(); }
    const std::vector<Track>& Bones() const { return bones; }
    /// `time` may lie past the end.
    BoneChannel::Values Sample(const Track& track, float time) const;
    std::optional<float> SampleCurve(std::string_view name, float time) const;
    /// How far root motion has come by then, counted on through every turn of a loop.
    BoneChannel::Values Travel(float time) const;

    void OnFieldsSet() override;
    void Check(const Checker& check) const;

private:
    std::vector<Pose> ReadKeys(const PoseLibrary& library);
    Track& TrackOf(std::vector<Track>& tracks, const std::string& name, const PoseLibrary& library);
    void AddWave(const Wave& wave, const PoseLibrary& library);
    void WorkOutSlopes(Track& track) const;
    /// How many times it has gone back by then.
    float Turns(float time) const;
    float Wrapped(float time) const;
    BoneChannel::Values Interpolate(const Track& track, float time) const;

    Ref<PoseLibrary> poses;
    /// Lies under every key of this clip.
    Node base;
    /// From seconds to poses.
    Node keys;
    std::vector<Wave> waves;

    std::vector<float> times;
    /// How the motion comes into each key. Without an ease it flows through the keys and never past one.
    std::vector<std::optional<Ease>> eases;
    std::vector<Track> bones, curves, travel;

    REFLECT(AnimationClip, Asset, FIELDS(poses, loopFrom, base, keys, waves))
};

} // namespace topsix
