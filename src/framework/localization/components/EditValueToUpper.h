#pragma once

#include "engine/scene/Component.h"
#include "framework/localization/TextTools.h"

namespace topsix {

/// A listener for `editValue` that an asset can name.
class EditValueToUpper : public Component {
public:
    void ToUpper(EditableValue& value) const { value.Value = ToLocalUpper(value.Value); }

    REFLECT(EditValueToUpper, Component, METHODS(ToUpper))
};

} // namespace topsix
