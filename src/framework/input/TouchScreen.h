#pragma once

#include "framework/input/Touch.h"

#include <vector>

/// The fingers on the screen as a list for each frame, made from the host's finger events. A finger that comes down
/// and goes up between two frames shows once, as ended. A finger that comes down again in the frame in which it went
/// up is held back to the next frame, so that a frame never has two touches of one finger. A pause cancels every
/// finger. The mouse counts as a finger while its button is held.
namespace topsix::TouchScreen {

/// Starts following the fingers. Fingers that are down already are seen from their next press.
void Listen();

/// This frame's touches, in the order in which they came down; ready from the `Input` phase on.
const std::vector<Touch>& Touches();

} // namespace topsix::TouchScreen
