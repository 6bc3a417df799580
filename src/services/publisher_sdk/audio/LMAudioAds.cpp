#include "services/publisher_sdk/audio/LMAudioAds.h"

#include "engine/core/Application.h"
#include "services/publisher_sdk/LMRemoteConfig.h"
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
    LMAudioAdsModule* current = nullptr;
    /// The component that is `current`, which may go before the run ends.
    Handle<Component> currentOwner;
    LMAudioAdsCallbacks callbacks;
};

State& Run() {
    return PerRun<State>();
}

bool Activated(const LMAudioAdsModule& module) {
    return LMRemoteConfig::GetStringValue(configKey).find(std::to_string(module.ConfigValue())) != std::string::npos;
}

LMAudioAdsModule& Playing() {
    if (!Current())
        throw std::logic_error("No audio-advertisement module has started");
    return *Run().current;
}

} // namespace

void Start() {
    State& state = Run();
    if (std::exchange(state.started, true))
        return;
    LMRemoteConfig::AddDefaultValue(configKey, std::string(configDefault));
    const Handle<LMOdeeo> odeeo = LMOdeeo::Instance();
    if (!odeeo || !Activated(*odeeo))
        return;
    LMAudioAdsModule* module = odeeo.Get();
    module->ModuleCallbacks().OnInitialized.Add(Callback<bool>(odeeo.Get(), [module, odeeo](bool success) {
        if (success && !Run().currentOwner) {
            Run().current = module;
            Run().currentOwner = odeeo.Get();
        }
    }));
    module->Init(state.slot.Get(), state.canvas.Get());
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

void StopAd() {
    Playing().StopPlayingAd();
}

float DeviceVolumeLevel() {
    return Current() ? Current()->DeviceVolumeLevel() : -1;
}

LMAudioAdsModule* Current() {
    return Run().currentOwner ? Run().current : nullptr;
}

LMAudioAdsCallbacks& Callbacks() {
    return Run().callbacks;
}

} // namespace topsix::LMAudioAds
