#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/widgets/Selectable.h"

namespace topsix {

class Button : public Selectable {
public:
    Callback<> onClick;

protected:
    void OnClicked() override { onClick.Invoke(); }

    REFLECT(Button, Selectable, FIELDS(onClick))
};

} // namespace topsix
