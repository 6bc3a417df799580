/*
 * Creates tweens and changes them through weak handles. `Custom` makes each state and gives it to
 * the run's `TweenPlayer`, which keeps it alive; the setters and controls then reach it through
 * `Change`, which skips tweens that are over. A sequence is itself such a tween, with a list of
 * entries sorted by start time. Its members stay in the player's list but are marked `nested`, and
 * so are left out of counting and of killing by target.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/tween/TweenState.h"

#include <algorithm>

namespace topsix {

template <class F>
const Tween& Tween::Change(F change) const {
    // The locked pointer keeps the state alive while `change` runs, even if a callback inside
    // makes the player drop it.
    if (const auto tween = state.lock(); tween && !tween->IsOver())
        change(*tween);
    return *this;
}

Tween Tween::Custom(const Tracked* target, float seconds, std::function<void(float)> apply,
                    std::function<void()> begin) {
    const auto made = std::make_shared<TweenState>();
    made->target = Lifetime(target);
    made->length = std::max(seconds, 0.f);
    made->apply = std::move(apply);
    made->begin = std::move(begin);
    // The handle returned below is weak, so this list is what keeps a new tween going.
    PerRun<TweenPlayer>().tweens.push_back(made);
    Tween tween;
    tween.state = made;
    return tween;
}

Tween Tween::Float(const Tracked* target, float from, float to, float seconds, std::function<void(float)> apply) {
    // At 1 it hands over `to` itself, free of rounding. Other values are not clamped, so an ease
    // that overshoots goes past `to`.
    return Custom(target, seconds,
                  [=, apply = std::move(apply)](float t) { apply(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

Tween Tween::DelayedCall(const Tracked* owner, float seconds, std::function<void()> call) {
    // An empty `apply` makes this a mere wait. The setters return a reference to the temporary,
    // which is copied into the result before it goes.
    return Custom(owner, seconds, {}).SetUnscaled().OnComplete(std::move(call));
}

Tween Tween::DelayedCall(float seconds, Callback<> callback) {
    return Custom(nullptr, seconds, {}).SetUnscaled().OnComplete(callback);
}

void Tween::KillAllOf(const Tracked* target, bool complete) {
    const Lifetime lifetime(target);
    // Gathered first, because completing a tween can run callbacks that start others and so change
    // the player's list. The handles are weak: one that ends in the meantime is passed over by
    // `Kill`. A null target matches nothing.
    std::vector<Tween> doomed;
    for (const auto& tween : PerRun<TweenPlayer>().tweens)
        if (target && tween->target == lifetime && !tween->nested)
            doomed.emplace_back().state = tween;
    for (const Tween& tween : doomed)
        tween.Kill(complete);
}

int Tween::Count() {
    // Tweens that are over may still be in the list, hence the second test.
    return std::ranges::count_if(PerRun<TweenPlayer>().tweens,
                                 [](const auto& tween) { return !tween->nested && !tween->IsOver(); });
}

const Tween& Tween::SetEase(Ease ease) const {
    return Change([&](TweenState& tween) {
        tween.ease = ease;
        // Drops a curve given earlier, so that the last call decides.
        tween.curve.reset();
    });
}

const Tween& Tween::SetEase(const Curve& curve) const {
    return Change([&](TweenState& tween) { tween.curve = curve; });
}

const Tween& Tween::SetDelay(float seconds) const {
    return Change([&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}

const Tween& Tween::SetLoops(int count, Loop loop) const {
    return Change([&](TweenState& tween) {
        // Any negative count means for ever, and 0 becomes 1.
        tween.loops = count < 0 ? forever : std::max(count, 1);
        tween.loop = loop;
    });
}

const Tween& Tween::SetUnscaled(bool unscaled) const {
    return Change([&](TweenState& tween) { tween.unscaled = unscaled; });
}

const Tween& Tween::SetTimeScale(float scale) const {
    return Change([&](TweenState& tween) { tween.timeScale = std::max(scale, 0.f); });
}

const Tween& Tween::OnUpdate(std::function<void()> call) const {
    return Change([&](TweenState& tween) { tween.onUpdate = std::move(call); });
}

const Tween& Tween::OnComplete(std::function<void()> call) const {
    return Change([&](TweenState& tween) { tween.onComplete = std::move(call); });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && !tween->IsOver();
}

bool Tween::IsPlaying() const {
    return IsActive() && !state.lock()->paused;
}

float Tween::Duration() const {
    return IsActive() ? state.lock()->Duration() : 0;
}

void Tween::Kill(bool complete) const {
    Change([&](TweenState& tween) {
        // Without an end there is nothing to seek, so an endless tween is just stopped. The guard
        // makes sure that an exception from a callback does not skip the line that marks it
        // killed.
        if (complete && tween.loops != forever)
            Guarded([&] { tween.Seek(tween.Duration(), true); });
        tween.killed = true;
    });
}

const Tween& Tween::Pause() const {
    return Change([](TweenState& tween) { tween.paused = true; });
}

const Tween& Tween::Play() const {
    return Change([](TweenState& tween) { tween.paused = false; });
}

void Tween::Goto(float seconds, bool play) const {
    Change([&](TweenState& tween) {
        tween.paused = !play;
        // Counted from after the delay: with a delay of 1, going to 2 sets 3. Going to 0 leaves
        // the delay behind, whereas `Restart` sets 0 and waits through it again.
        tween.elapsed = tween.delay + std::max(seconds, 0.f);
        if (seconds <= 0)
            return tween.Rewind();
        tween.Seek(tween.elapsed, false);
        // One that was sent to its end still completes at its next step.
        tween.finished = false;
    });
}

void Tween::Restart() const {
    Change([](TweenState& tween) {
        tween.paused = false;
        tween.elapsed = 0;
        tween.Rewind();
    });
}

// Starts with length 0 and grows with its entries. `Linear` keeps their start times true to the
// clock.
Sequence::Sequence(const Tracked* owner) : Tween(Custom(owner, 0, {}).SetEase(Ease::Linear)) {}

const Sequence& Sequence::Insert(float time, const Tween& tween) const {
    Change([&](TweenState& sequence) {
        // Does nothing if the member has already ended.
        tween.Change([&](TweenState& member) {
            // A member needs a finite length and one parent, and a sequence cannot contain itself.
            // The exception reaches the caller, before anything has changed.
            if (member.loops == forever || member.nested || &member == &sequence)
                throw std::logic_error("a tween that loops for ever or has a sequence cannot join one");
            member.nested = true;
            // Keeps the entries sorted, and those with equal starts in the order they were added.
            const auto place = std::ranges::upper_bound(sequence.entries, time, {}, &TweenState::Entry::start);
            sequence.entries.insert(place, {time, tween.state.lock()});
            // The duration, with delay and loops, is read here, so set those before inserting. A
            // member of 3 seconds put at 1 makes a sequence of 2 seconds last 4.
            sequence.length = std::max(sequence.length, time + member.Duration());
        });
    });
    return *this;
}

const Sequence& Sequence::Append(const Tween& tween) const {
    // The empty interval moves `lastAppendAt` to the present end, where `Join` then inserts.
    // Appending at length 2 starts the tween at 2, and a later `Join` starts at 2 as well.
    return AppendInterval(0).Join(tween);
}

const Sequence& Sequence::Join(const Tween& tween) const {
    Change([&](TweenState& sequence) { Insert(sequence.lastAppendAt, tween); });
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    Change([&](TweenState& sequence) {
        // `std::exchange` returns the old length, which is where the interval begins. After 2
        // seconds are appended to a length of 3, `Join` starts at 3, alongside the wait, and
        // `Append` at 5.
        sequence.lastAppendAt = std::exchange(sequence.length, sequence.length + std::max(seconds, 0.f));
    });
    return *this;
}

const Sequence& Sequence::AppendCallback(std::function<void()> call) const {
    // A tween of no length and no owner, which runs the call when the sequence reaches it.
    return Append(DelayedCall(nullptr, 0, std::move(call)));
}

const Sequence& Sequence::InsertCallback(float time, std::function<void()> call) const {
    return Insert(time, DelayedCall(nullptr, 0, std::move(call)));
}

} // namespace topsix
