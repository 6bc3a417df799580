/*
 * Chooses the one audio-advertisement module that plays and passes play and stop requests on to
 * it. Start offers the modules that the remote value activates, and the first to report success
 * becomes the current one. The state is kept per run, and SetLogoSlot has to come before Start,
 * because the slot and the canvas are read when a module is initialized.
 */
#include "services/publisher_sdk/audio/LMAudioAds.h"

#include "engine/core/Application.h"
#include "services/publisher_sdk/LMRemoteConfig.h"
#include "services/publisher_sdk/audio/LMGadsmeAudio.h"
#include "services/publisher_sdk/audio/LMOdeeo.h"

#include <stdexcept>

namespace topsix::LMAudioAds {
namespace {

/// Which modules play, by the digits of their `ConfigValue`.
constexpr const char* configKey = "AudioAdsConfig";
constexpr const char* configDefault = "1";

struct State {
    bool started = false;
    Handle<RectTransform> slot;
    Handle<Canvas> canvas;
    // Only good while `currentOwner` is, so it is read through Current().
    LMAudioAdsModule* current = nullptr;
    /// The component that is `current`, which may go before the run ends.
    Handle<Component> currentOwner;
    LMAudioAdsCallbacks callbacks;
};

State& Run() {
    return PerRun<State>();
}

// A plain text search: "13" activates the modules 1 and 3. It works for single digits only, as a
// value of 1 would also be found in "10".
bool Activated(int configValue) {
    return LMRemoteConfig::GetStringValue(configKey).find(std::to_string(configValue)) != std::string::npos;
}

LMAudioAdsModule& Playing() {
    if (!Current())
        throw std::logic_error("No audio-advertisement module has started");
    return *Run().current;
}

/// Makes the module the one that plays, unless another reported first.
template <class T>
void Offer() {
    if (!Activated(T::configValue))
        return;
    const Handle<T> module = T::Instance();
    if (!module)
        return;
    LMAudioAdsModule* playing = module.Get();
    // Added before Init, which may report success before it returns. A later success finds the
    // owner set and changes nothing, unless that owner is gone by then.
    module->ModuleCallbacks().OnInitialized.Add(Callback<bool>(module.Get(), [playing, module](bool success) {
        if (success && !Run().currentOwner) {
            Run().current = playing;
            Run().currentOwner = module.Get();
        }
    }));
    module->Init(Run().slot.Get(), Run().canvas.Get());
}

} // namespace

void Start() {
    if (std::exchange(Run().started, true))
        return;
    // The default has to be there before Offer reads the value; with "1", LMGadsmeAudio, whose
    // value is 3, is passed over.
    LMRemoteConfig::AddDefaultValue(configKey, std::string(configDefault));
    Offer<LMOdeeo>();
    Offer<LMGadsmeAudio>();
}

void SetLogoSlot(RectTransform* slot, Canvas* canvas) {
    Run().slot = slot;
    Run().canvas = canvas;
}

void PlaySkippableAd(bool useImage, float countdown) {
    Playing().PlaySkippableAd(useImage, countdown);
}

void PlayRewardedAd(bool useImage) {
    Playing().PlayRewardedAd(useImage);
}

// Throws without a module, as the play requests do.
void StopAd() {
    Playing().StopPlayingAd();
}

float DeviceVolumeLevel() {
    return Current() ? Current()->DeviceVolumeLevel() : -1;
}

// The handle is empty once the component is destroyed, which keeps the raw pointer from being
// handed out after that.
LMAudioAdsModule* Current() {
    return Run().currentOwner ? Run().current : nullptr;
}

LMAudioAdsCallbacks& Callbacks() {
    return Run().callbacks;
}

} // namespace topsix::LMAudioAds
