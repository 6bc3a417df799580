#pragma once

#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

namespace topsix {

/// A module that belongs to a parent module, as a network to the mediation manager or the attribution SDK's module
/// to the attribution manager: from its creation it hears when its parent begins to initialize.
template <class T, class Parent>
class LMModuleChild : public LMSingleton<T>, public LMModuleTemplate {
public:
    using LMModuleTemplate::LMModuleTemplate;

protected:
    /// Where a child starts its own initialization.
    virtual void OnParentInitialization() {}

    void OnCreate() override {
        LMSingleton<T>::OnCreate();
        if (const Handle<Parent> parent = Parent::Instance())
            parent->ModuleCallbacks().Initialization.Add({this, [this] { OnParentInitialization(); }});
    }
};

} // namespace topsix
