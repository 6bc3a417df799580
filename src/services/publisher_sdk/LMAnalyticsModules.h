#pragma once

#include "services/publisher_sdk/LMMMPManager.h"
#include "services/publisher_sdk/LMModuleChild.h"
#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

namespace topsix {

/// The publisher SDK's module of the first analytics SDK. It starts with the other analytics modules once the consent
/// flow ends; the game's custom events wait for its report.
class LMFirebase : public LMSingleton<LMFirebase>, public LMModuleTemplate {
public:
    LMFirebase() : LMModuleTemplate("FireBase", "LMFirebase") {}

    REFLECT(LMFirebase, Singleton)
};

/// The module of the attribution SDK, a child of the attribution manager. The game's milestones wait for its report.
class LMAdjust : public LMModuleChild<LMAdjust, LMMMPManager> {
public:
    LMAdjust() : LMModuleChild("Adjust", "LMAdjust") {}

    REFLECT(LMAdjust, Singleton)
};

/// The module of one of the SDKs that draw advertisements in the scene.
class LMAnzu : public LMSingleton<LMAnzu>, public LMModuleTemplate {
public:
    LMAnzu() : LMModuleTemplate("Anzu", "LMAnzu") {}

    REFLECT(LMAnzu, Singleton)
};

} // namespace topsix
