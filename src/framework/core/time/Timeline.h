#pragma once

#include "engine/assets/Checker.h"
#include "framework/core/time/SmartTime.h"

#include <algorithm>
#include <optional>

namespace topsix {

/// A state at one moment of a clock. `T` is the derived class.
template <class T>
struct Snapshot {
    float time = 0;

    virtual ~Snapshot() = default;
    /// The state at clock time `t`, between this one and a later or an earlier one.
    virtual T LerpTo(const T& to, float t) const = 0;
    virtual T LerpFrom(const T& from, float t) const = 0;

    static float FromToPercent(const T& from, const T& to, float t) { return InverseLerp(from.time, to.time, t); }
};

/// Records snapshots on a named clock, and plays back the state for whatever time that clock shows.
template <class T>
class Timeline : public Component {
public:
    enum class Modes { Idle, Record, Play };

    std::string clockName;
    float recordEvery = 0.25f;

    Modes Mode() const { return mode; }

    // Recording and playing start only from `Idle`.
    void StartRecord() {
        if (Switch(Modes::Idle, Modes::Record))
            RecordNow();
    }
    void StopRecord() {
        if (!Switch(Modes::Record, Modes::Idle))
            return;
        RecordNow();
        std::ranges::stable_sort(snapshots, {}, &T::time);
    }
    void StartPlay() { Switch(Modes::Idle, Modes::Play); }
    void StopPlay() { Switch(Modes::Play, Modes::Idle); }

    /// The first or the last one beyond the ends; empty without snapshots.
    std::optional<T> GetSnapshotAt(float time) const {
        if (snapshots.empty())
            return std::nullopt;
        if (time <= snapshots.front().time)
            return snapshots.front();
        if (time >= snapshots.back().time)
            return snapshots.back();

        // Snapshots lie about `recordEvery` apart, so the search starts close by.
        const float guess = (time - snapshots.front().time) / recordEvery;
        auto i = static_cast<std::size_t>(std::min(guess, static_cast<float>(snapshots.size() - 1)));
        if (snapshots[i].time <= time) {
            while (snapshots[i + 1].time < time)
                ++i;
            return snapshots[i + 1].LerpFrom(snapshots[i], time);
        }
        while (snapshots[i].time > time)
            --i;
        return snapshots[i].LerpTo(snapshots[i + 1], time);
    }

    void Check(const Checker& check) const { check.Positive(recordEvery); }

protected:
    /// Adds the present state to `snapshots`.
    virtual void Record(float time) = 0;
    virtual void Play(const T& snapshot) = 0;

    void OnFrame() override {
        if (mode == Modes::Record && Now() >= recordNextSnapshot)
            RecordNow();
        else if (const auto snapshot = mode == Modes::Play ? GetSnapshotAt(Now()) : std::nullopt)
            Play(*snapshot);
    }
    /// The clock counts from here at the latest.
    void OnFirstFrame() override { SmartTime::GetClock(clockName); }

    std::vector<T> snapshots;

private:
    float Now() const { return SmartTime::GetClock(clockName).Current(); }
    bool Switch(Modes from, Modes to) {
        if (mode != from)
            return false;
        mode = to;
        return true;
    }
    void RecordNow() {
        recordNextSnapshot = Now() + recordEvery;
        Record(Now());
    }

    Modes mode = Modes::Idle;
    float recordNextSnapshot = -infinity;

    REFLECT(Timeline, Component, FIELDS(clockName, recordEvery))
};

} // namespace topsix
