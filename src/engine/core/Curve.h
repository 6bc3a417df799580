#pragma once

#include <vector>

namespace topsix {

/// A value over time, through keys joined by cubic arcs; constant before the first and after the last.
///
/// In an asset: a number, or a list of keys. `[time, value]` is joined to its neighbours by straight lines,
/// `[time, value, slope]` and `[time, value, slopeIn, slopeOut]` by arcs. `{smooth: [keys]}` works out the slopes.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
    };

    /// 0 everywhere.
    Curve() = default;
    /// Times must rise.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}
    static Curve Constant(float value) { return Curve({{0, value}}); }
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    /// Through these keys with slopes that make it flow, and flat at its ends, peaks and dips.
    static Curve Smooth(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

} // namespace topsix
