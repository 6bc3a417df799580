#pragma once

#include "framework/core/singletons/SingletonAutoInitialize.h"
#include "services/sdk/SdkAdjust.h"
#include "services/sdk/SdkFacebook.h"
#include "services/sdk/SdkFirebase.h"
#include "services/sdk/SdkGameAnalytics.h"
#include "services/sdk/SdkUnstarted.h"

namespace topsix {

/// One wrapper for each outside SDK, for the whole run. The game starts `Firebase`, `Adjust` and `Facebook`, in this
/// order, once its first scenery and tournament are loaded; the others are never started.
class VorlaSdk : public SingletonAutoInitialize<VorlaSdk> {
public:
    SdkGameAnalytics& GameAnalytics() { return gameAnalytics; }
    SdkFirebase& Firebase() { return firebase; }
    SdkFacebook& Facebook() { return facebook; }
    SdkAdjust& Adjust() { return adjust; }
    SdkOdeeo& Odeeo() { return odeeo; }
    SdkLumaro& Lumaro() { return lumaro; }
    SdkAudioMob& AudioMob() { return audioMob; }
    SdkGadsme& Gadsme() { return gadsme; }
    SdkMax& Max() { return max; }
    SdkAnzu& Anzu() { return anzu; }
    SdkAps& Aps() { return aps; }

private:
    SdkGameAnalytics gameAnalytics;
    SdkFirebase firebase;
    SdkFacebook facebook;
    SdkAdjust adjust;
    SdkOdeeo odeeo;
    SdkLumaro lumaro;
    SdkAudioMob audioMob;
    SdkGadsme gadsme;
    SdkMax max;
    SdkAnzu anzu;
    SdkAps aps;

    REFLECT(VorlaSdk, SingletonAutoInitialize)
};

} // namespace topsix
