#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "framework/localization/TextTools.h"
#include "framework/localization/components/Localize.h"

/// The components that localize a label. Each of their elements may be left out.
namespace topsix {

class ElementBool;
class ElementFloat;
class ElementRichTextStyle;
class ElementString;
class ElementTextStyle;
class Label;

/// What the four below share.
class LocalizeLabel : public Localize {
public:
    Handle<Label> text;
    Ref<ElementString> elementString;
    /// May rewrite the text before it is shown, to put a name or a number into it.
    Callback<EditableValue&> editValue;

    void AddEditValue(const Callback<EditableValue&>& listener) { editValue.Add(listener); }
    void RemoveEditValue(const Callback<EditableValue&>& listener) { editValue.Remove(listener); }

    void OnFieldsSet() override;

protected:
    enum class Escapes { Keep, Fix };
    void ApplyText(int localeIndex, Escapes escapes) const;
    void ApplyDirection(bool rightToLeft) const;

    REFLECT(LocalizeLabel, Localize, FIELDS(text, elementString, editValue))
};

class LocalizeText : public LocalizeLabel {
public:
    Ref<ElementTextStyle> elementTextStyle;

    void OnLocaleChanged(int localeIndex) override;

protected:
    void ApplyStyle(int localeIndex) const;

    REFLECT(LocalizeText, LocalizeLabel, FIELDS(elementTextStyle))
};

class LocalizeRichTextLabel : public LocalizeLabel {
public:
    Ref<ElementRichTextStyle> elementRichTextStyle;
    Ref<ElementFloat> elementFontSize;

    void OnLocaleChanged(int localeIndex) override;

protected:
    void ApplyStyle(int localeIndex) const;

    REFLECT(LocalizeRichTextLabel, LocalizeLabel, FIELDS(elementRichTextStyle, elementFontSize))
};

/// Without `elementBool` the direction stays as it is.
class LocalizeTextRTLSupport : public LocalizeText {
public:
    Ref<ElementBool> elementBool;

    void OnLocaleChanged(int localeIndex) override;

    REFLECT(LocalizeTextRTLSupport, LocalizeText, FIELDS(elementBool))
};

/// Without `elementBool` the text runs from left to right.
class LocalizeRichTextLabelRTLSupport : public LocalizeRichTextLabel {
public:
    Ref<ElementBool> elementBool;

    void SetElementBool(Ref<ElementBool> value) { elementBool = std::move(value); }
    void OnLocaleChanged(int localeIndex) override;

    REFLECT(LocalizeRichTextLabelRTLSupport, LocalizeRichTextLabel, FIELDS(elementBool))
};

} // namespace topsix
