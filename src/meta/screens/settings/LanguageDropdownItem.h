#pragma once

#include "engine/text/Label.h"
#include "framework/localization/elements/ElementKinds.h"

namespace topsix {

/// On an entry of the language list: shows the language by its own name, in its own type and direction. It reads
/// which language it stands for from the text that the list gave its label.
class LanguageDropdownItem : public Component {
public:
    Handle<Label> text;
    /// Each may be left out; then the label keeps its type, or its direction.
    Ref<ElementRichTextStyle> elementRichTextStyle;
    Ref<ElementBool> elementBool;

    void Check(const Checker& check) const { check.Required(text); }

private:
    void OnFirstFrame() override;

    REFLECT(LanguageDropdownItem, Component, FIELDS(text, elementRichTextStyle, elementBool))
};

} // namespace topsix
