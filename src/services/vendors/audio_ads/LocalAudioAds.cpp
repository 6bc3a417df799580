/*
 * Plays an audio advertisement as a logo on screen and tells its course through `events`.
 * `CreateUnit` stores a rectangle for a format, `Show` puts the logo there, and either the logo's
 * own end or `Close` leads to `Finish`, which removes it. One logo is shared by all formats.
 */
#include "services/vendors/audio_ads/LocalAudioAds.h"

#include "engine/core/Application.h"
#include "engine/tween/Tween.h"
#include "framework/core/device/Device.h"
#include "platform/Log.h"
#include "services/vendors/audio_ads/AudioAdLogo.h"

#include <stdexcept>

namespace topsix {

AudioAdSdk& AudioAdSdk::Get() {
    return PerRun<LocalAudioAds>();
}

void LocalAudioAds::Initialize(const std::string&, Callback<bool> done) {
    // `done` is not called at all in this case, so a caller cannot count on an answer.
    if (behaviour.neverStarts)
        return;
    Tween::DelayedCall(this, behaviour.initSeconds, [this, done] {
        initialized = true;
        done.Invoke(true);
    }).SetUnscaled();
}

void LocalAudioAds::CreateUnit(Format format, Color, int, RectTransform* rect, Canvas*) {
    units[format] = {rect, true};
    events.availabilityChanged.Invoke(format, true);
}

void LocalAudioAds::RemoveUnits() {
    units.clear();
}

void LocalAudioAds::SetActionButton(Format format, ActionButton, float) {
    if (!units.contains(format))
        throw std::logic_error("The audio-ad SDK has no unit of that format");
}

void LocalAudioAds::Show(Format format, float) {
    const auto unit = units.find(format);
    if (unit == units.end() || !initialized)
        throw std::logic_error("The audio-ad SDK has no unit of that format to show");
    // While a logo is up, a further `Show` of any format does nothing: no event and no count.
    if (logo)
        return;
    ++shows;
    logo = behaviour.logo.Instantiate(unit->second.rect ? unit->second.rect->GetObject() : nullptr);
    logo->onFinished.Add({this, [this, format] {
                              // The reward is told before `closed`, so listeners of the latter
                              // already know of it. `Close` does not pass here and so pays
                              // nothing.
                              if (format == Format::RewardedLogo || format == Format::RewardedBanner)
                                  events.rewarded.Invoke(format);
                              Finish(format);
                          }});
    if (debugLogs)
        Log::Info("[House audio ads] playing for {} s", logo->seconds);
    events.shown.Invoke(format);
}

void LocalAudioAds::Close(Format format) {
    if (logo)
        Finish(format);
}

void LocalAudioAds::Finish(Format format) {
    if (logo)
        logo->GetObject()->Destroy();
    // Cleared before `closed` is raised, so a listener can call `Show` again from inside that
    // event.
    logo = nullptr;
    events.closed.Invoke(format);
}

float LocalAudioAds::DeviceScale() const {
    const Handle<Device> device = Device::Instance();
    // Twice the fallback density gives 2.
    return device ? device->ResolutionDpi() / Device::fallbackDpi : 1;
}

} // namespace topsix
