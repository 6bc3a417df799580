#include "framework/core/stores/Element.h"

#include "engine/assets/Checker.h"

namespace topsix::Datastores {

void Element::Initialize() {
    isInitialized = true;
    whenInitialized.InvokeOnce();
}

void Element::WhenInitialized(const Callback<>& onInitialize) {
    if (isInitialized)
        onInitialize.Invoke();
    else
        whenInitialized.Add(onInitialize);
}

void Element::Check(const Checker& check) const {
    // The made-up default would differ in the next run, and the saved state would be lost.
    check.That(check.NodeOf(&guid).IsScalar(), guid, "a `guid` for saves to know this element by");
}

} // namespace topsix::Datastores
