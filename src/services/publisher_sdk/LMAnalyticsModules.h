#pragma once

#include "services/publisher_sdk/LMAdjust.h"
#include "services/publisher_sdk/LMFirebase.h"
#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

namespace topsix {

/// The module of one of the SDKs that draw advertisements in the scene.
class LMAnzu : public LMSingleton<LMAnzu>, public LMModuleTemplate {
public:
    LMAnzu() : LMModuleTemplate("Anzu", "LMAnzu") {}

    REFLECT(LMAnzu, Singleton)
};

} // namespace topsix
