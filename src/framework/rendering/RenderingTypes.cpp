/*
 * Passes the rendering types to `AddTypes` in a single call, so one function covers them all.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/Describe.h"
#include "framework/rendering/ManagedLight.h"
#include "framework/rendering/RenderSetting.h"
#include "framework/rendering/SmartSkinnedMeshData.h"

namespace topsix {

void AddRenderingTypes() {
    AddTypes<ManagedLight, RenderSetting, RenderSettingData, SmartSkinnedMeshData>();
}

} // namespace topsix
