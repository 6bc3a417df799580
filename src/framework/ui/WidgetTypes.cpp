/*
 * Passes the button, effect, layout, widget, slot-machine and carousel types to `AddTypes`, in
 * calls that largely follow the folders of the includes above.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/Describe.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/ui/buttons/ButtonDoAnimation.h"
#include "framework/ui/buttons/ButtonDown.h"
#include "framework/ui/buttons/TogglesCheck.h"
#include "framework/ui/effects/CollectableMultiple.h"
#include "framework/ui/effects/CollectableSimple.h"
#include "framework/ui/effects/DelayedDisplay.h"
#include "framework/ui/effects/Popable.h"
#include "framework/ui/effects/Pulse.h"
#include "framework/ui/effects/PulseAlert.h"
#include "framework/ui/layout/ContainerMaxSize.h"
#include "framework/ui/layout/CopyRecttransform.h"
#include "framework/ui/layout/FitInParent.h"
#include "framework/ui/layout/PositionScreenRatio.h"
#include "framework/ui/layout/ScaleLocal.h"
#include "framework/ui/layout/ScrollViewMaxSize.h"
#include "framework/ui/slot_machine/SlotMachine.h"
#include "framework/ui/slot_machine/SlotMachineItem.h"
#include "framework/ui/widgets/EraseMask.h"
#include "framework/ui/widgets/HyperlinksRichText.h"
#include "framework/ui/widgets/ImageState.h"
#include "framework/ui/widgets/LoadingBar.h"
#include "framework/ui/widgets/NotifCircle.h"
#include "framework/ui/widgets/PieceRewardUi.h"
#include "framework/ui/widgets/RawImageCamera.h"
#include "framework/ui/widgets/TabSystem.h"
#include "framework/ui/widgets/carousel/ScrollSnap.h"

namespace topsix {

void AddWidgetTypes() {
    AddTypes<ButtonDoAnimation, ButtonDown, TogglesCheck>();
    // `CollectableMultiple`, `CollectableSimple` and `Popable` derive from `Prototype`, yet their
    // reflection names `Component` as the base, so they are listed here like plain components.
    AddTypes<CollectableMultiple, CollectableSimple, Popable, Pulse, PulseAlert, DelayedDisplay>();
    AddTypes<FitInParent, ContainerMaxSize, ScrollViewMaxSize, ScaleLocal, CopyRecttransform, PositionScreenRatio>();
    AddTypes<RawImageCamera, TabSystem, LoadingBar, ImageState, NotifCircle, PieceRewardUi, HyperlinksRichText>();
    // It lives in the same folder as the widgets of the call before, but has a call to itself.
    AddTypes<EraseMask>();
    AddTypes<SlotMachine, SlotMachineItem>();
    // The element and the dot have no include named after them, unlike `ScrollSnap`, so removing
    // an include above can break this line.
    AddTypes<ScrollSnap, ScrollSnapElement, ScrollSnapDot>();
}

} // namespace topsix
