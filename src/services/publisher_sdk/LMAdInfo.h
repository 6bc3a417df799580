#pragma once

#include "engine/assets/Reflect.h"

#include <string>

namespace topsix {

enum class LMAdType { Interstitial, Rewarded, Banner, MREC, AppOpen };
REFLECT_ENUM(LMAdType, Interstitial, Rewarded, Banner, MREC, AppOpen)

enum class LMPlatform { IOS, Android };
REFLECT_ENUM(LMPlatform, IOS, Android)

/// One ad unit of the publisher's mediation settings.
struct LMAdUnit {
    std::string unitId;
    LMAdType adType = LMAdType::Interstitial;
    LMPlatform platform = LMPlatform::Android;

    REFLECT(LMAdUnit, void, FIELDS(unitId, adType, platform))
};

/// What the mediation tells of one advertisement, with its revenue in US dollars.
struct LMAdInfo {
    std::string AdUnitIdentifier, AdFormat, NetworkName, NetworkPlacement, CreativeIdentifier;
    double Revenue = 0;
    std::string RevenuePrecision;
};

} // namespace topsix
