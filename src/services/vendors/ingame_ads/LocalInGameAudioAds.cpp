/*
 * Plays a pretend audio advertisement on unscaled timers: Preload leads to ready, Play uses that
 * up, and the ending tween or Stop leads to Finish.
 */
#include "services/vendors/ingame_ads/InGameAudioAdSdk.h"

#include "engine/core/Application.h"

#include <stdexcept>

namespace topsix {

InGameAudioAdSdk& InGameAudioAdSdk::Get() {
    return PerRun<LocalInGameAudioAds>();
}

void LocalInGameAudioAds::Preload() {
    if (ready || std::exchange(loading, true))
        return;
    events.loadStarted.Invoke();
    Tween::DelayedCall(this, loadSeconds, [this] {
        loading = false;
        ready = true;
        events.readyToPlay.Invoke();
    }).SetUnscaled();
}

void LocalInGameAudioAds::Play(bool rewarded) {
    if (!ready || playing)
        throw std::logic_error("No audio advertisement is ready to play");
    ready = false;
    // An optional bool: holding false still means that one is playing, without a reward.
    playing = rewarded;
    events.started.Invoke(rewarded);
    ending = Tween::DelayedCall(this, seconds, [this] { Finish(); });
    ending.SetUnscaled();
}

void LocalInGameAudioAds::Stop() {
    if (playing)
        Finish();
}

void LocalInGameAudioAds::Finish() {
    ending.Kill();
    // Emptied before the event, so a listener of `finished` no longer finds one playing.
    const bool rewarded = *std::exchange(playing, std::nullopt);
    events.finished.Invoke(rewarded);
}

} // namespace topsix
