#pragma once

#include "framework/localization/elements/Element.h"

namespace topsix {

/// What stands between the thousands.
enum class NumericFormats { Coma, Space, Periode };
REFLECT_ENUM(NumericFormats, Coma, Space, Periode)

class ElementNumericFormat : public Elements::ElementOf<ElementNumericFormat, NumericFormats> {
public:
    /// As the current locale writes it: "1,250".
    std::string Format(int value) const;
};

} // namespace topsix
