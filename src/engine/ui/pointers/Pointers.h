#pragma once

namespace topsix {
class SceneObject;
}

/// Hands the host's fingers to the UI, each event in turn and against the UI as the one before has left it.
/// See `PointerHandlers.h` for who hears what.
namespace topsix::Pointers {

/// The first canvas of a run calls this.
void Listen();

/// Whether that finger, or the mouse, is on a graphic that catches pointers.
bool IsOverUi(int finger);
/// How many pixels a finger moves before it drags.
float DragThreshold();

/// The widget that was pressed last, unless something else has been pressed or selected since.
SceneObject* Selected();
void Select(SceneObject* object);

} // namespace topsix::Pointers
