#pragma once

#include "engine/scene/Component.h"

namespace topsix {

struct LMAdInfo;

/// Turns rewarded videos into analytics: the attribution milestones of the tenth and thirtieth video, the publisher's
/// design events and the custom event of each earned reward, and the custom event of each impression that the
/// publisher's mediation reports. The game scene holds one; nothing calls it. A second would send everything twice.
class AdsEvent : public Component {
public:
    static constexpr const char* adPlatform = "AppLovin";

    void OnFirstFrame() override;

private:
    void OnRewardedHide(const std::string& placement, bool success);
    void OnRewardedShow(const std::string& placement);
    void OnRewardedImpression(const std::string& unitId, const LMAdInfo& info);

    REFLECT(AdsEvent, Component)
};

} // namespace topsix
