#pragma once

#include "engine/tween/Tween.h"

namespace topsix {

/// What a `Tween` is a handle to: a single change, or a sequence with `entries`.
struct TweenState {
    struct Entry {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    /// Time since it was made or restarted, its delay included.
    double elapsed = 0;
    /// Of one pass.
    float length = 0;
    float delay = 0;
    float timeScale = 1;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool killed = false;
    /// Whether `begin` has run.
    bool begun = false;
    /// Whether it stands before its start, and so leaves its property alone.
    bool waiting = true;
    bool nested = false;
    /// Whether it last stood at its end.
    bool finished = false;
    long long pass = 0;
    Lifetime target;
    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::optional<Curve> curve;
    std::function<void()> begin;
    std::function<void()> onComplete;

    /// In the order of their starts.
    std::vector<Entry> entries;
    float lastAppendAt = 0;
    /// Where on its time line a sequence last stood; negative before its start.
    float playhead = -1;

    bool IsOver() const { return killed || target.HasEnded(); }
    /// Infinite for one that loops for ever.
    float Duration() const;
    /// Shows the state at that time since its start, delay included. `calls` says whether callbacks run.
    void Seek(double time, bool calls);
    /// Back to before its start, where its callbacks lie ahead again.
    void Rewind();

private:
    void ShowPass(long long number, float progress, bool calls);
    void MovePlayhead(float time, bool calls);
};

/// Moves the tweens that are in no sequence.
class TweenPlayer : public Tracked {
public:
    TweenPlayer();

    std::vector<std::shared_ptr<TweenState>> tweens;

private:
    void Step();
};

} // namespace topsix
