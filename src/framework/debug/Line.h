/*
 * Gives a console line its text through a label. `MiniConsole` clones a line and then calls `Set`,
 * which needs `text` to be assigned.
 */
#pragma once

#include "engine/text/Label.h"
#include "framework/core/prototypes/Prototype.h"

namespace topsix::MiniConsoles {

/// One line of the `MiniConsole`.
class Line : public Prototype<Line> {
public:
    Handle<Label> text;

    void Set(std::string _text) { text->SetText(std::move(_text)); }

    REFLECT(Line, Prototype, FIELDS(text), METHODS(Set))
};

} // namespace topsix::MiniConsoles
