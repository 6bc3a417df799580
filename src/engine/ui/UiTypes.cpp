/*
 * Hands the UI's component types to `AddTypes`, grouped into canvas parts, layout and widgets.
 * `Graphic` is listed in its own right although it is a base class, since on its own it serves as
 * an invisible area for pointers.
 */
#include "engine/EngineTypes.h"

#include "engine/assets/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Toggle.h"

namespace topsix {

void AddUiTypes() {
    AddTypes<Canvas, CanvasScaler, CanvasGroup, Graphic, Mask>();
    AddTypes<LayoutElement, ContentFitter, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    AddTypes<Button, Toggle, ScrollView, Dropdown>();
}

} // namespace topsix
