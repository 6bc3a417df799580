/*
 * Brings a label up to date when the locale changes. Each OnLocaleChanged takes the same path:
 * text first, then direction where the class has one, then font and style. The elements are read
 * by locale index, and one that is not set leaves its part of the label alone, except for the
 * direction of the rich text variant.
 */
#include "framework/localization/components/LocalizeLabels.h"

#include "framework/localization/RightToLeftLabels.h"
#include "framework/localization/elements/ElementKinds.h"
#include "framework/localization/elements/ElementString.h"

namespace topsix {

void LocalizeLabel::OnFieldsSet() {
    DefaultToOwn(text);
}

void LocalizeLabel::ApplyText(int localeIndex, Escapes escapes) const {
    if (!elementString)
        return;
    const std::string& authored = elementString->Get(localeIndex);
    // A copy, so that listeners rewrite this value and not the one the element caches for the
    // locale.
    EditableValue value{escapes == Escapes::Fix ? FixSerializationIssues(authored) : authored};
    // Listeners run after the unescaping, so a written-out "\n" that they insert stays as it is.
    editValue.Invoke(value);
    text->SetText(value.Value);
}

void LocalizeLabel::ApplyDirection(bool rightToLeft) const {
    // A plain label has one alignment, and mirrors it by itself where that is `Start` or `End`.
    if (auto* twoWay = dynamic_cast<TextRTLSupport*>(text.Get()))
        twoWay->SetArabic(rightToLeft);
    else
        text->SetRightToLeft(rightToLeft);
}

void LocalizeText::OnLocaleChanged(int localeIndex) {
    ApplyText(localeIndex, Escapes::Keep);
    ApplyStyle(localeIndex);
}

void LocalizeText::ApplyStyle(int localeIndex) const {
    if (elementTextStyle)
        text->SetFont(elementTextStyle->Get(localeIndex).font);
}

void LocalizeRichTextLabel::OnLocaleChanged(int localeIndex) {
    ApplyText(localeIndex, Escapes::Fix);
    ApplyStyle(localeIndex);
}

void LocalizeRichTextLabel::ApplyStyle(int localeIndex) const {
    if (elementRichTextStyle) {
        const RichTextStyle& style = elementRichTextStyle->Get(localeIndex);
        text->SetFont(style.font);
        text->material = style.material;
        text->SetStyle(style.fontStyle);
    }
    // Independent of the style element: a label may have a size for each locale and keep its
    // authored font.
    if (elementFontSize)
        text->SetFontSize(elementFontSize->Get(localeIndex));
}

void LocalizeTextRTLSupport::OnLocaleChanged(int localeIndex) {
    ApplyText(localeIndex, Escapes::Fix);
    if (elementBool)
        ApplyDirection(elementBool->Get(localeIndex));
    ApplyStyle(localeIndex);
}

void LocalizeRichTextLabelRTLSupport::OnLocaleChanged(int localeIndex) {
    ApplyText(localeIndex, Escapes::Fix);
    // Called even without an element, unlike in LocalizeTextRTLSupport, so a missing one resets
    // the label to left-to-right.
    ApplyDirection(elementBool && elementBool->Get(localeIndex));
    ApplyStyle(localeIndex);
}

} // namespace topsix
