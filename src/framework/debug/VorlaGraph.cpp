/*
 * Makes the overlay from its template on `Show` and destroys it on `Hide`.
 */
#include "framework/debug/VorlaGraph.h"

namespace topsix {

void VorlaGraph::Show() {
    Hide();
    monitorManager = monitorManagerTemplate.Instantiate(GetObject());
}

void VorlaGraph::Hide() {
    if (monitorManager)
        monitorManager->Destroy();
    // `IsShown` reads this handle.
    monitorManager = nullptr;
}

} // namespace topsix
