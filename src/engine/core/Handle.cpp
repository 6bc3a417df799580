/*
 * Frees the state shared by a tracked object and its handles once the last of them lets go, and
 * words the error for an empty handle.
 */
#include "engine/core/Handle.h"

#include "engine/core/TypeName.h"

namespace topsix {

void Lifetime::Release(State* state) {
    if (--state->watchers == 0)
        delete state;
}

Tracked::Tracked() {
    lifetime.state = new Lifetime::State;
}

void ThrowEmptyHandle(const std::type_info& pointerType, bool destroyed) {
    std::string name = TypeName(pointerType);
    // The type is a pointer, so the name's last character is the asterisk.
    name.pop_back();
    throw EmptyHandleError(destroyed ? "a " + name + " was used after it was destroyed"
                                     : "a reference to a " + name + " is not set");
}

} // namespace topsix
