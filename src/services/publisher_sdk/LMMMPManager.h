#pragma once

#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

namespace topsix {

/// The attribution manager, which starts its attribution module once the consent flow ends.
class LMMMPManager : public LMSingleton<LMMMPManager>, public LMModuleTemplate {
public:
    LMMMPManager() : LMModuleTemplate("MMP", "LMMMP") {}

    REFLECT(LMMMPManager, Singleton)
};

/// The attribution manager's callbacks.
namespace LMMMP {
inline LMModuleCallbacks& Callbacks() {
    return LMMMPManager::Instance()->callbacks;
}
} // namespace LMMMP

} // namespace topsix
