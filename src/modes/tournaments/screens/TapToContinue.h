#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace topsix {

/// What the bracket's tap screens share: a group that fades or pops in, and a full-screen button that is off until
/// the tap may go on. Each call first stops what the last one started on that group, so a showing starts clean.
namespace TapToContinue {

/// Fades the group to `alpha` over `duration` after `delay`, in unscaled time; without either, at once.
void Fade(const Handle<CanvasGroup>& group, float alpha, float duration, float delay = 0);
/// From transparent and nothing: fades in over 0.25 s and grows over 0.5 s, easing out-back.
void PopIn(const Handle<CanvasGroup>& group);
/// On or off at once; a button that is off takes no tap.
void SetButton(const Handle<SceneObject>& button, bool on);
/// Takes the tap away at once: the switch that `later` holds is dropped, the button is off and the group transparent.
void Withdraw(Tween& later, const Handle<CanvasGroup>& group, const Handle<SceneObject>& button);
/// Offers the tap after `delay`: the group fades in over `duration`, and the button comes on by the switch that `later`
/// then holds, in place of the one it held.
void Offer(const Tracked* owner, Tween& later, const Handle<CanvasGroup>& group, const Handle<SceneObject>& button,
           float duration, float delay);

} // namespace TapToContinue
} // namespace topsix
