/*
 * Advances the ring by unscaled time; clamping at `seconds` ends it exactly full, and later frames
 * return early.
 */
#include "services/vendors/audio_ads/AudioAdLogo.h"

#include "engine/core/Time.h"

namespace topsix {

void AudioAdLogo::OnFrame() {
    if (elapsed >= seconds)
        return;
    elapsed = std::min(elapsed + Time::UnscaledDelta(), seconds);
    if (ring)
        ring->fillAmount = elapsed / seconds;
    if (elapsed >= seconds)
        onFinished.InvokeOnce();
}

} // namespace topsix
