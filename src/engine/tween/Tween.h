#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <optional>

namespace topsix {

struct TweenState;

/// A handle to a change over time. Dropping the handle does not stop it, and every operation on an empty handle or
/// on a tween that has ended does nothing.
///
/// A new tween first moves in the next `Tweens` phase; set it up before then. It runs in scaled time with `OutQuad`
/// unless told otherwise, reads its start value when it starts, and ends without a callback when its target does.
/// An exception that leaves one of its callbacks is logged.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int forever = -1;

    Tween() = default;

    /// The base of all others. `begin`, which may be empty, runs once before the first `apply`; that gets the eased
    /// progress, which may lie beyond 0 to 1.
    static Tween Custom(const Tracked* target, float seconds, std::function<void(float)> apply,
                        std::function<void()> begin = {});
    /// Hands a number to `apply` at every step.
    static Tween Float(const Tracked* target, float from, float to, float seconds, std::function<void(float)> apply);
    /// Calls back once after that many unscaled seconds.
    static Tween DelayedCall(const Tracked* owner, float seconds, std::function<void()> call);
    static Tween DelayedCall(float seconds, Callback<> callback);

    /// Kills the tweens and sequences of that target; those inside a sequence belong to the sequence.
    static void KillAllOf(const Tracked* target, bool complete = false);
    /// How many are playing or paused, not counting those inside sequences.
    static int Count();

    const Tween& SetEase(Ease ease) const;
    /// The curve runs from time 0 to 1.
    const Tween& SetEase(const Curve& curve) const;
    /// A wait before the first loop.
    const Tween& SetDelay(float seconds) const;
    /// `count` passes in all; with `Yoyo` every second one runs backward.
    const Tween& SetLoops(int count, Loop loop = Loop::Restart) const;
    const Tween& SetUnscaled(bool unscaled = true) const;
    const Tween& SetTimeScale(float scale) const;
    /// A function given here belongs to the tween's target, and so may capture it; for another owner give a `Callback`.
    const Tween& OnUpdate(std::function<void()> call) const;
    const Tween& OnComplete(std::function<void()> call) const;
    template <std::same_as<Callback<>> C>
    const Tween& OnComplete(const C& callback) const {
        return OnComplete([callback] { callback.Invoke(); });
    }

    /// Whether it has not ended yet.
    bool IsActive() const;
    bool IsPlaying() const;
    /// With its delay and loops.
    float Duration() const;

    /// With `complete`, it first jumps to its end and calls `OnComplete`, unless it loops for ever.
    void Kill(bool complete = false) const;
    const Tween& Pause() const;
    const Tween& Play() const;
    /// Jumps to a time after its delay, without callbacks, and plays or pauses there.
    void Goto(float seconds, bool play) const;
    void Rewind() const { Goto(0, false); }
    void Restart() const;

protected:
    friend class Sequence;
    template <class F>
    const Tween& Change(F change) const;

    std::weak_ptr<TweenState> state;
};

/// A tween of one property.
template <class T>
class PropertyTween : public Tween {
public:
    using Setter = std::function<void(T)>;

    /// From what `get` gives at its start, to `end`.
    template <class Getter>
    PropertyTween(const Tracked* target, Getter get, Setter set, T end, float seconds)
        : ends(std::make_shared<Ends>(Ends{Lifetime(target), std::move(set), {}, end})) {
        Tween::operator=(Custom(
            target, seconds, [ends = ends](float t) { ends->set(Between(*ends->from, ends->to, t)); },
            [ends = ends, get] { ends->from = ends->from ? *ends->from : get(); }));
    }

    /// Starts from this value, which the property takes at once.
    const Tween& From(T value) const {
        ends->from = value;
        if (!ends->target.HasEnded())
            ends->set(value);
        return *this;
    }

private:
    struct Ends {
        Lifetime target;
        Setter set;
        std::optional<T> from;
        T to;
    };

    static T Between(const T& from, const T& to, float t) {
        if constexpr (std::same_as<T, Quat>)
            return t == 1 ? to : Slerp(from, to, t);
        else
            return t == 1 ? to : LerpUnclamped(from, to, t);
    }

    std::shared_ptr<Ends> ends;
};

/// A tween of what a getter and a setter of the target stand for.
template <class Target, class T>
PropertyTween<T> TweenProperty(Target& target, T (Target::*get)() const, void (Target::*set)(T), T end, float seconds) {
    return {&target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, end,
            seconds};
}

/// Tweens and callbacks on one time line. Its own ease is `Linear`. A tween that is put into it belongs to it from
/// then on, and is passed over if its target ends first.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked* owner);

    /// After everything so far.
    const Sequence& Append(const Tween& tween) const;
    /// Together with the last one appended.
    const Sequence& Join(const Tween& tween) const;
    const Sequence& Insert(float time, const Tween& tween) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(std::function<void()> call) const;
    const Sequence& InsertCallback(float time, std::function<void()> call) const;
};

} // namespace topsix
