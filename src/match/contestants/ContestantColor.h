#pragma once

#include "engine/assets/Reflect.h"
#include "engine/core/Color.h"

namespace topsix {

/// The colours that tell one contestant from another.
struct ContestantColor {
    /// The tint of a skin that takes one.
    Color skin;
    /// The floor area and the contestant's part of the screens.
    Color ui;
    /// The name label.
    Color name;

    bool operator==(const ContestantColor&) const = default;

    REFLECT(ContestantColor, void, FIELDS(skin, ui, name))
};

} // namespace topsix
