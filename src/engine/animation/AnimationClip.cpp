/*
 * Works out a clip's values at a given time. The time is wrapped into the loop, the keys on either
 * side are blended, and the waves are added on top; root motion also counts the whole turns. These
 * methods only read the tables that `OnFieldsSet` fills, so they need it to have run with at least
 * one key.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace topsix {
namespace {

// The envelope is the smaller of two ramps, held between 0 and 1. For a wave from 1 to 2, time
// 1.05 gives 0.05 / 0.1 = 0.5, time 1.9 gives 0.1 / 0.2 = 0.5, and times outside give 0. With `to`
// at 0 the wave has full strength throughout.
float Strength(const AnimationClip::Wave& wave, float time) {
    constexpr float swell = 0.1f, decay = 0.2f;
    const float envelope = wave.to > 0 ? Clamp01(std::min((time - wave.from) / swell, (wave.to - time) / decay)) : 1;
    return envelope * std::sin(2 * pi * ((time - wave.from) * wave.rate + wave.phase));
}

} // namespace

float AnimationClip::Turns(float time) const {
    // A lagging bone asks for times before 0, which in a whole loop lie at its end.
    const bool wraps = loopFrom && (time >= Length() || *loopFrom == 0);
    // With a length of 3 and a loop from 1, time 6 gives floor(5 / 2) = 2 turns and wraps to 6 - 2
    // * 2 = 2. With a loop from 0, time -0.25 gives -1 turn and wraps to 2.75.
    return wraps ? std::floor((time - *loopFrom) / (Length() - *loopFrom)) : 0;
}

float AnimationClip::Wrapped(float time) const {
    return time - Turns(time) * (Length() - loopFrom.value_or(0));
}

BoneChannel::Values AnimationClip::Interpolate(const Track& track, float time) const {
    // The first key later than `time`, so a time exactly on a key belongs to the span after it.
    // Before the first key and from the last one on, the nearest key is held.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0 || next == times.size())
        return track.values[next == 0 ? 0 : next - 1];

    const float span = times[next] - times[next - 1], t = (time - times[next - 1]) / span;
    // Without an ease this is a cubic Hermite curve. Slopes are per second, hence the factor
    // `span`: halfway, the share is 0.5 and the slopes weigh span / 8 and -span / 8. With an ease
    // the slopes are left out.
    const bool flows = !eases[next];
    const float share = flows ? t * t * (3 - 2 * t) : Eased(*eases[next], t);
    const float leaving = flows ? span * t * (1 - t) * (1 - t) : 0, arriving = flows ? span * t * t * (t - 1) : 0;
    BoneChannel::Values values;
    for (int channel = 0; channel < BoneChannel::count; ++channel)
        values[channel] = LerpUnclamped(track.values[next - 1][channel], track.values[next][channel], share) +
                          leaving * track.slopes[next - 1][channel] + arriving * track.slopes[next][channel];
    // A part is there or not, and all parts change at the same moment: a face never has two mouths or none.
    values[BoneChannel::shown] = track.values[share < 0.5f ? next - 1 : next][BoneChannel::shown];
    return values;
}

BoneChannel::Values AnimationClip::Sample(const Track& track, float time) const {
    const float own = Wrapped(time - track.lag);
    BoneChannel::Values values = Interpolate(track, own);
    for (const auto& [wave, reach] : track.ripples) {
        // A wave with an end uses the wrapped time, so it returns in each turn. One without an end
        // runs on unwrapped time, or its phase would jump where the loop closes.
        const float strength = Strength(*wave, wave->to > 0 ? own : time - track.lag);
        for (int channel = 0; channel < BoneChannel::count; ++channel)
            values[channel] += reach[channel] * strength;
    }
    return values;
}

std::optional<float> AnimationClip::SampleCurve(std::string_view name, float time) const {
    const auto curve = std::ranges::find(curves, name, &Track::name);
    // An unknown name gives no value, which callers can tell from a curve that stands at 0.
    return curve == curves.end() ? std::nullopt : std::optional(Sample(*curve, time)[0]);
}

BoneChannel::Values AnimationClip::Travel(float time) const {
    if (travel.empty())
        return {};
    const Track& track = travel.front();
    const BoneChannel::Values turnStart = Interpolate(track, loopFrom.value_or(0));
    BoneChannel::Values values = Interpolate(track, Wrapped(time));
    // Each turn adds the way from the loop's start to the last key. If x goes from 1 there to 5,
    // two turns add 8. Without this the object would jump back at each turn.
    for (int channel = 0; channel < BoneChannel::count; ++channel)
        values[channel] += Turns(time) * (track.values.back()[channel] - turnStart[channel]);
    return values;
}

} // namespace topsix
