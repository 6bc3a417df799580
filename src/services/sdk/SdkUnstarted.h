#pragma once

#include "services/sdk/Sdk.h"

namespace topsix {

// The wrappers that this game has but never starts. Those whose SDK belongs to another feature start it through
// `SdkStarters`.

/// Audio advertisements; ready when its SDK reports its initialization finished.
class SdkOdeeo : public Sdk {
public:
    void Initialize() override;
    void OnPrivacySetted() override;
};

/// The publisher SDK, which starts by itself.
class SdkLumaro : public Sdk {
public:
    void Initialize() override;
};

/// The second audio-advertisement plug-in; ready at once.
class SdkAudioMob : public Sdk {
public:
    void Initialize() override;
};

/// Advertisements in the scene; ready at once.
class SdkGadsme : public Sdk {
public:
    void Initialize() override;
};

/// The ad-mediation SDK; ready on its initialized event.
class SdkMax : public Sdk {
public:
    void Initialize() override;
    void OnPrivacySetted() override;
};

/// Advertisements in the scene through the publisher SDK; ready when its module reports.
class SdkAnzu : public Sdk {
public:
    void Initialize() override;
    void OnPrivacySetted() override;
};

/// The bidding SDK; ready once it says so.
class SdkAps : public Sdk {
public:
    void Initialize() override;
};

/// A build tool; ready at once.
class SdkExternalDependencyManager : public Sdk {
public:
    void Initialize() override {
        Sdk::Initialize();
        Initialized();
    }
};

/// Does nothing beyond the base.
class SdkTenjin : public Sdk {
public:
    void TenjinConnect() {}
};

} // namespace topsix
