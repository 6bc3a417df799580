#include "engine/tween/TweenState.h"

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace topsix {
namespace {

/// Frame times are floats, so thirty sixtieths may fall short of a half by a hair.
constexpr double tolerance = 1e-5;

} // namespace

float TweenState::Duration() const {
    return loops == Tween::forever ? infinity : delay + length * static_cast<float>(loops);
}

void TweenState::Seek(double time, bool calls) {
    const bool atEnd = time + tolerance >= Duration();
    if (IsOver() || (atEnd && finished) || (time < delay && !atEnd && waiting))
        return;
    waiting = false;
    if (!std::exchange(begun, true) && begin)
        begin();

    const double passes = atEnd ? loops : length > 0 ? std::max(time - delay, 0.0) / length : 0;
    const long long number = atEnd ? loops - 1 : static_cast<long long>(passes);
    // A sequence plays out the pass that it leaves, so that none of its callbacks is lost.
    if (number > pass && !entries.empty()) {
        ShowPass(pass, 1, calls);
        if (loop == Tween::Loop::Restart)
            MovePlayhead(-1, false);
    }
    pass = number;
    finished = atEnd;
    ShowPass(number, static_cast<float>(passes - static_cast<double>(number)), calls);

    if (calls && onUpdate && !IsOver())
        Guarded(onUpdate);
    if (!atEnd || IsOver() || !calls)
        return;
    killed = !nested;
    if (onComplete)
        Guarded(onComplete);
}

void TweenState::Rewind() {
    pass = 0;
    finished = false;
    if (waiting || IsOver())
        return;
    if (apply)
        ShowPass(0, 0, false);
    else
        MovePlayhead(-1, false);
    waiting = true;
}

void TweenState::ShowPass(long long number, float progress, bool calls) {
    const float t = loop == Tween::Loop::Yoyo && number % 2 == 1 ? 1 - progress : progress;
    const float eased = curve ? curve->Evaluate(t) : Eased(ease, t);
    if (apply)
        apply(eased);
    else
        MovePlayhead(Clamp01(eased) * length, calls);
}

void TweenState::MovePlayhead(float time, bool calls) {
    const float from = std::exchange(playhead, time);
    const bool forward = time >= from;
    // Of two that change the same thing, the one nearer to the playhead must have the last word.
    for (std::size_t i = 0, count = entries.size(); i < count && !IsOver(); ++i) {
        const Entry entry = entries[forward ? i : count - 1 - i];
        if (entry.start > std::max(from, time) + tolerance)
            continue;
        const double local = time - entry.start;
        const bool before = !forward && local < entry.tween->delay - tolerance;
        if (!Guarded([&] { before ? entry.tween->Rewind() : entry.tween->Seek(local, calls && forward); }))
            entry.tween->killed = true;
    }
}

TweenPlayer::TweenPlayer() {
    App().On(FramePhase::Tweens).Add({this, &TweenPlayer::Step});
}

void TweenPlayer::Step() {
    const float deltas[] = {Time::Delta(), Time::UnscaledDelta()};
    // By index and to a fixed count: those that callbacks add wait for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.paused || tween.nested)
            continue;
        tween.elapsed += deltas[tween.unscaled] * tween.timeScale;
        if (!Guarded([&] { tween.Seek(tween.elapsed, true); }))
            tween.killed = true;
    }
    // What the ended ones hold is let go only once the list is whole again.
    std::vector<std::shared_ptr<TweenState>> ended;
    for (std::shared_ptr<TweenState>& tween : tweens)
        if (tween->nested || tween->IsOver())
            ended.push_back(std::move(tween));
    if (!ended.empty())
        std::erase(tweens, nullptr);
}

} // namespace topsix
