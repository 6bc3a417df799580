#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace topsix {

class CanvasGroup;
class Sequence;

/// The entrances that the skin showcases share, put into a show sequence at a time from its start.
namespace ShowcaseTweens {

/// Shown at once, or hidden and inert: alpha, taps and touches together.
void SetLive(const Handle<CanvasGroup>& group, bool live);
/// The state in which a showcase begins: its buttons there, its banner and free button not yet, the sequence gone.
void Reset(Sequence& sequence, const Handle<CanvasGroup>& buttons, const Handle<CanvasGroup>& banner,
           const Handle<CanvasGroup>& buttonFree);
/// Writes the price of a skin for coins on the first label below the group, which shows what the video spares.
void ShowPrice(const Handle<CanvasGroup>& group);
/// Fades in over 0.25 s while it grows from nothing over 0.5 s.
void InsertReveal(const Sequence& sequence, float time, const Handle<CanvasGroup>& group, Ease grow = Ease::OutBack);
/// The same on its own, in unscaled time, from `delay` on, fading in over `fadeSeconds`.
void Reveal(const Handle<CanvasGroup>& group, float delay = 0, float fadeSeconds = 0.25f);
/// The same for a button, which takes taps from then on.
void InsertButtonReveal(const Sequence& sequence, float time, const Handle<CanvasGroup>& group);

} // namespace ShowcaseTweens
} // namespace topsix
