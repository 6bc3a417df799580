/*
 * Finds the locale whose name matches the label's text, then swaps in its settings name, with the
 * type and direction stored for it. A text that matches no locale is left alone.
 */
#include "meta/screens/settings/LanguageDropdownItem.h"

#include "engine/assets/Checker.h"
#include "framework/localization/Localization.h"
#include "framework/localization/RightToLeftLabels.h"

#include <algorithm>

namespace topsix {

void LanguageDropdownItem::OnFirstFrame() {
    const std::vector<Ref<Locale>>& locales = Localization::Instance()->Locales();
    const auto found = std::ranges::find(locales, text->Text(), &Locale::name);
    if (found == locales.end())
        return;
    // Counts in the order of Localization's own list, not in the sorted order of the settings
    // menu, so both element tables must follow that order.
    const int index = static_cast<int>(found - locales.begin());
    text->SetText((*found)->settingsName);
    if (elementRichTextStyle) {
        const RichTextStyle& style = elementRichTextStyle->Get(index);
        if (style.font)
            text->SetFont(style.font);
        text->material = style.material;
        text->SetStyle(style.fontStyle);
    }
    if (elementBool) {
        if (auto* label = dynamic_cast<TextRTLSupport*>(text.Get()))
            label->SetArabic(elementBool->Get(index));
        else
            text->SetRightToLeft(elementBool->Get(index));
    }
}

} // namespace topsix
