#include "framework/FrameworkTypes.h"

#include "engine/assets/Describe.h"
#include "framework/core/device/Device.h"
#include "framework/core/events/UpdateEvent.h"
#include "framework/core/levels/LevelSequence.h"
#include "framework/core/levels/VorlaLevel.h"
#include "framework/core/stores/StoreSave.h"
#include "framework/core/time/SmartTime.h"

namespace topsix {

void AddCoreTypes() {
    AddTypes<Device, SmartTime, UpdateEvent, StoreSave>();
    AddTypes<VorlaLevel, LevelSequenceSimple, LevelSequenceSmart>();
}

} // namespace topsix
