#pragma once

#include "framework/localization/elements/Element.h"

namespace topsix {

class ElementString : public Elements::ElementOf<ElementString, std::string> {
public:
    /// The index of the locale with the longest text, and of the one with the shortest. Ties go to the earlier.
    int GetLonguest() const;
    int GetShortest() const;

private:
    std::vector<std::size_t> Lengths() const;
};

} // namespace topsix
