/*
 * Plays audio advertisements through InGameAudioAdSdk and translates its events into the reports
 * of the base class. Init subscribes and starts the SDK; a successful start preloads the first
 * advertisement, and each finished one preloads the next.
 */
#include "services/publisher_sdk/audio/LMGadsmeAudio.h"

#include "services/publisher_sdk/ingame/LMInGameAdModules.h"
#include "services/vendors/ingame_ads/InGameAudioAdSdk.h"

namespace topsix {

void LMGadsmeAudio::Init(RectTransform*, Canvas*) {
    if (IsInitializationComplete())
        return;
    StartInitialization();
    // The listeners are in place before StartGadsme, so that no event of the first preload is
    // missed.
    InGameAudioAdSdk::Events& events = InGameAudioAdSdk::Get().events;
    events.loadStarted.Add({this, [this] { ready = false; }});
    events.readyToPlay.Add({this, [this] {
                                ready = true;
                                AdLoadCompleted(true);
                            }});
    events.started.Add({this, [this](bool rewarded) { rewarded ? RewardedPlayed() : SkippablePlayed(); }});
    events.finished.Add({this, [this](bool rewarded) {
                             rewarded ? RewardedCompleted() : SkippableCompleted();
                             InGameAudioAdSdk::Get().Preload();
                         }});
    // The initialization is completed before the preload, so listeners hear of the module before
    // they hear of a loaded advertisement.
    StartGadsme({this, [this](bool running) {
                     InitializationComplete(running);
                     if (running)
                         InGameAudioAdSdk::Get().Preload();
                 }});
}

void LMGadsmeAudio::PlaySkippableAd(bool, float) {
    InGameAudioAdSdk::Get().Play(false);
}

void LMGadsmeAudio::PlayRewardedAd(bool) {
    InGameAudioAdSdk::Get().Play(true);
}

void LMGadsmeAudio::StopPlayingAd() {
    InGameAudioAdSdk::Get().Stop();
}

// The listeners hold a raw `this`, so they must leave the SDK's events before the module is gone.
void LMGadsmeAudio::OnDestroy() {
    InGameAudioAdSdk::Events& events = InGameAudioAdSdk::Get().events;
    events.loadStarted.RemoveAllOf(this);
    events.readyToPlay.RemoveAllOf(this);
    events.started.RemoveAllOf(this);
    events.finished.RemoveAllOf(this);
    LMSingleton::OnDestroy();
}

} // namespace topsix
