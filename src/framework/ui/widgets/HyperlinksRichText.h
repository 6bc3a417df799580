#pragma once

#include "engine/assets/Checker.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointers/PointerHandlers.h"

namespace topsix {

class Label;

/// Opens a link of a label in the browser when it is clicked. A link's id is a web address without its scheme.
class HyperlinksRichText : public Component, public PressHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    void Check(const Checker& check) const { check.Required(textMessage); }

private:
    Handle<Label> textMessage;

    REFLECT(HyperlinksRichText, Component, FIELDS(textMessage))
};

} // namespace topsix
