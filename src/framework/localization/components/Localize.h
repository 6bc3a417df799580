#pragma once

#include "engine/scene/SceneObject.h"

namespace topsix {

/// Puts the current locale's values on screen, from its first frame on and again at every change of locale.
class Localize : public Component {
public:
    virtual void OnLocaleChanged(int localeIndex) = 0;
    /// Applies the values again, as after a change in what a listener puts into the text.
    void ForceUpdate();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// A target that is not set is the component of that class on this object.
    template <class T>
    void DefaultToOwn(Handle<T>& target) const {
        if (!target)
            target = GetComponent<T>();
    }
};

} // namespace topsix
