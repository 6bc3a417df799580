#pragma once

#include "services/sdk/Sdk.h"

namespace topsix {

/// The social SDK, started with the app id of the settings. Once it is ready and the consent flow has ended, it
/// follows the player's consent as the publisher SDK holds it; until then it records nothing.
class SdkFacebook : public Sdk {
public:
    static constexpr const char* locale = "en_US";

    void Initialize() override;

private:
    void Activate();
    void ApplyDataUse();

    bool started = false;
};

} // namespace topsix
