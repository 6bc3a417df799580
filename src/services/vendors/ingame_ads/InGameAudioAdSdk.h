#pragma once

#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace topsix {

/// The audio advertisements of the third in-game SDK, which it plays once started (`InGameAdSdk::Third`). One
/// advertisement is preloaded at a time; what comes of it is told through `events`, with whether it is rewarded.
class InGameAudioAdSdk {
public:
    struct Events {
        Callback<> loadStarted, readyToPlay;
        Callback<bool> started, finished;
    };
    Events events;

    /// The run's one.
    static InGameAudioAdSdk& Get();
    virtual ~InGameAudioAdSdk() = default;

    virtual void Preload() = 0;
    /// Throws when nothing is ready.
    virtual void Play(bool rewarded) = 0;
    virtual void Stop() = 0;
};

/// Speaks nothing, for this engine has no sound: an advertisement is ready `loadSeconds` after the preload and lasts
/// `seconds` of unscaled time.
class LocalInGameAudioAds : public InGameAudioAdSdk, public Tracked {
public:
    float loadSeconds = 1, seconds = 8;

    void Preload() override;
    void Play(bool rewarded) override;
    void Stop() override;
    bool IsPlaying() const { return playing.has_value(); }

private:
    void Finish();

    bool ready = false;
    bool loading = false;
    std::optional<bool> playing;
    Tween ending;
};

} // namespace topsix
