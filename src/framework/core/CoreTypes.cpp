#include "framework/FrameworkTypes.h"

#include "engine/assets/Describe.h"
#include "framework/core/device/Device.h"
#include "framework/core/events/UpdateEvent.h"
#include "framework/core/time/SmartTime.h"

namespace topsix {

void AddCoreTypes() {
    AddTypes<Device, SmartTime, UpdateEvent>();
}

} // namespace topsix
