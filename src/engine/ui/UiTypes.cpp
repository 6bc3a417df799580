#include "engine/EngineTypes.h"

#include "engine/assets/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/layout/LayoutElement.h"

namespace topsix {

void AddUiTypes() {
    AddTypes<Canvas, CanvasScaler, CanvasGroup, Graphic, Mask>();
    AddTypes<LayoutElement>();
}

} // namespace topsix
