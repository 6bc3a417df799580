#pragma once

#include "engine/scene/Component.h"

namespace topsix::Utils {

/// Switches its object on only during a match, or only outside one.
class ObjectModifyDuringMatch : public Component {
public:
    enum class Activation { enable = 0, disable = 1 };
    REFLECT_NESTED_ENUM(Activation, enable, disable)

    /// `enable`: active only during a match; `disable`: active only outside one.
    Activation whenInGame = Activation::enable;

protected:
    void OnCreate() override;

private:
    void OnMatchStart();
    void OnMatchEnd();

    REFLECT(ObjectModifyDuringMatch, Component, FIELDS(whenInGame))
};

} // namespace topsix::Utils
