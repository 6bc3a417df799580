/*
 * Works out slopes for keys and evaluates the cubic arc between the two keys around a time. The
 * search for them needs keys sorted by time.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace topsix {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    // The times must differ, as their gap is the divisor.
    const float slope = (toValue - fromValue) / (toTime - fromTime);
    return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

Curve Curve::Smooth(std::vector<Key> keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Key& key = keys[i];
        key.slopeIn = key.slopeOut = 0;
        if (i == 0 || i + 1 == keys.size())
            continue;
        // Slopes of 1 before and 3 after give 2 * 1 * 3 / 4 = 1.5; opposite signs mean a peak or
        // dip, which stays at 0.
        const float before = (key.value - keys[i - 1].value) / (key.time - keys[i - 1].time);
        const float after = (keys[i + 1].value - key.value) / (keys[i + 1].time - key.time);
        // The harmonic mean keeps each arc between its two keys.
        if (before * after > 0)
            key.slopeIn = key.slopeOut = 2 * before * after / (before + after);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Finds the first key later than `time`, so the span below is above 0 even where two keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The second term bends the arc to the slopes and vanishes at both keys. For `Linear(0, 0, 2,
    // 10)` at 0.5, the terms are 1.5625 and 0.9375, together 2.5, right on the line.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slopeOut * rest - next->slopeIn * t);
}

} // namespace topsix
