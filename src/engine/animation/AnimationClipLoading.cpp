/*
 * Turns a clip's fields into the tables from which it is sampled. The keys are read as whole poses
 * and then split into tracks, one for each bone or curve, with a value for each key. Waves are
 * attached next and may add tracks of their own. Slopes come last, since they need the finished
 * values of every track.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Checker.h"
#include "engine/assets/Codec.h"

namespace topsix {
namespace {

// Leans on the order of the channels: up to `z` they move, from there up to `roll` they turn, and
// what follows counts as scaling.
void NoteUse(AnimationClip::Track& track, int channel) {
    (channel <= BoneChannel::z ? track.moves : channel <= BoneChannel::roll ? track.turns : track.scales) = true;
}

/// Flat at a peak or a dip, and never so steep that the motion would pass a key.
float SlopeBetween(float before, float after) {
    // The harmonic mean, which stays below twice the gentler slope: 1 and 3 give 6 / 4 = 1.5,
    // while 1 and -3 give 0. The test also keeps the sum from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

void AnimationClip::Check(const Checker& check) const {
    check.That(keys.Entries().size() >= 2, keys, "at least two keys");
    const auto startsLoop = [&](const Node::Entry& key) { return key.key.AsFloat() == loopFrom; };
    // The last key is left out because a loop from it would have no length, and `Turns` divides by
    // that length. The match must be exact, as `WorkOutSlopes` finds the key by the same time.
    check.That(!loopFrom || std::any_of(keys.Entries().begin(), keys.Entries().end() - 1, startsLoop), loopFrom,
               "the time of a key before the last");
}

void AnimationClip::OnFieldsSet() {
    // Stands in for a missing library, and must live as long as the reference below.
    const PoseLibrary none;
    const PoseLibrary& library = poses ? *poses : none;
    // Must come first: it fills `times`, whose size `TrackOf` gives to each new track.
    const std::vector<Pose> keyPoses = ReadKeys(library);
    for (std::size_t key = 0; key < keyPoses.size(); ++key) {
        for (const auto& [name, bone] : keyPoses[key].bones) {
            Track& track = TrackOf(name == Pose::travel ? travel : bones, name, library);
            for (int channel = 0; channel < BoneChannel::count; ++channel) {
                // A channel that this key leaves out stays at `unchanged`. It does not carry on
                // from the key before.
                if (bone[channel]) {
                    track.values[key][channel] = *bone[channel];
                    NoteUse(track, channel);
                }
            }
        }
        for (const auto& [name, value] : keyPoses[key].curves)
            TrackOf(curves, name, library).values[key][0] = value;
    }
    for (const Wave& wave : waves)
        AddWave(wave, library);
    for (std::vector<Track>* tracks : {&bones, &curves, &travel})
        for (Track& track : *tracks)
            WorkOutSlopes(track);
}

std::vector<Pose> AnimationClip::ReadKeys(const PoseLibrary& library) {
    // Three layers, each over the one before: the library's rest pose, the clip's base, then the
    // key itself.
    Pose below = library.Read(library.rest);
    below.Overlay(library.Read(base));
    std::vector<Pose> keyPoses;
    Reader reader;
    for (const auto& [time, key] : keys.Entries()) {
        // Strictly rising times keep every span above 0, which `Interpolate` and `WorkOutSlopes`
        // divide by.
        if (times.empty() ? time.AsFloat() != 0 : time.AsFloat() <= times.back())
            time.Expected(times.empty() ? "0, the time of the first key" : "a time after that of the key before");
        times.push_back(time.AsFloat());
        // Added for every key, with an ease or not, so that `eases` stays in step with `times`. An
        // ease shapes the span that ends at its key, so one on the first key has no effect.
        eases.emplace_back();
        if (key.IsMap() && key.Find("ease"))
            ReadValue(eases.back(), key["ease"], reader);
        keyPoses.push_back(below);
        keyPoses.back().Overlay(library.Read(key));
    }
    return keyPoses;
}

// Finds the track or makes it on first mention. The reference holds only until another track is
// added to the same vector.
AnimationClip::Track& AnimationClip::TrackOf(std::vector<Track>& tracks, const std::string& name,
                                             const PoseLibrary& library) {
    if (const auto found = std::ranges::find(tracks, name, &Track::name); found != tracks.end())
        return *found;
    Track& track = tracks.emplace_back();
    track.name = name;
    track.lag = library.lag.contains(name) ? library.lag.at(name) : 0;
    track.values.assign(times.size(), BoneChannel::unchanged);
    return track;
}

void AnimationClip::AddWave(const Wave& wave, const PoseLibrary& library) {
    // The wave is written as a pose first, so it reaches each bone that `Set` puts there.
    Pose extreme;
    extreme.Set(wave.bone, Pose::ReadBone(wave.by));
    for (const auto& [name, bone] : extreme.bones) {
        Track& track = TrackOf(bones, name, library);
        BoneChannel::Values reach{};
        // Stops before `shown`, which is there or not and cannot swing.
        for (int channel = 0; channel < BoneChannel::shown; ++channel) {
            if (bone[channel]) {
                // Kept as a distance from `unchanged`, so a wave at 0 leaves the keyed value
                // alone. Where `unchanged` is 1, a written 1.2 gives a reach of 0.2.
                reach[channel] = *bone[channel] - BoneChannel::unchanged[channel];
                NoteUse(track, channel);
            }
        }
        // Points into the clip's own `waves`, which must not grow or be replaced while the tracks
        // are in use.
        track.ripples.push_back({&wave, reach});
    }
}

void AnimationClip::WorkOutSlopes(Track& track) const {
    const std::size_t last = times.size() - 1;
    track.slopes.assign(times.size(), {});
    for (int channel = 0; channel < BoneChannel::count; ++channel) {
        const auto slopeInto = [&](std::size_t key) {
            return (track.values[key][channel] - track.values[key - 1][channel]) / (times[key] - times[key - 1]);
        };
        // The first and last keys keep a slope of 0, so a clip that plays once starts and ends at
        // rest.
        for (std::size_t key = 1; key < last; ++key)
            track.slopes[key][channel] = SlopeBetween(slopeInto(key), slopeInto(key + 1));
        if (loopFrom) {
            const std::size_t first = std::ranges::find(times, *loopFrom) - times.begin();
            // Both ends of the loop get one slope, from the span into the last key and the span
            // out of the loop's first, so the speed does not jump there.
            track.slopes[first][channel] = track.slopes[last][channel] =
                SlopeBetween(slopeInto(last), slopeInto(first + 1));
        }
    }
}

} // namespace topsix
