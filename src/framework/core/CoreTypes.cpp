/*
 * Passes the framework's core types to `AddTypes`, grouped by subject: the device and update
 * events, time scaling, versions with their saves, and levels. A new core type joins the list of
 * its group to be registered along with the others.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/Describe.h"
#include "framework/core/device/Device.h"
#include "framework/core/device/SafeArea.h"
#include "framework/core/events/UpdateEvent.h"
#include "framework/core/levels/LevelSequence.h"
#include "framework/core/levels/VorlaLevel.h"
#include "framework/core/stores/StoreSave.h"
#include "framework/core/time/AnimatorTimeScaleSetter.h"
#include "framework/core/time/ParticleSystemTimeScaleSetter.h"
#include "framework/core/time/SmartTime.h"
#include "framework/core/version/AppVersion.h"

namespace topsix {

void AddCoreTypes() {
    AddTypes<Device, UpdateEvent, Utils::SafeArea>();
    AddTypes<SmartTime, AnimatorTimeScaleSetter, ParticleSystemTimeScaleSetter>();
    AddTypes<AppVersion, AppVersionSave, StoreSave>();
    AddTypes<VorlaLevel, LevelSequenceSimple, LevelSequenceSmart>();
}

} // namespace topsix
