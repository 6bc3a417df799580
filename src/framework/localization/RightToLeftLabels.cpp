/*
 * Switches a label's direction together with its alignment.
 */
#include "framework/localization/RightToLeftLabels.h"

#include "engine/core/Application.h"
#include "framework/localization/LocalizationSeams.h"

namespace topsix {

void TextRTLSupport::SetArabic(bool value) {
    SetRightToLeft(value);
    SetAlign(value ? alignementArabic : alignementDefault);
}

void RichTextLabelRTLSupport::SetArabic(bool value) {
    TextRTLSupport::SetArabic(value);
    // Comes after the base call, which aligns by this text's own direction: a left-to-right text
    // in a right-to-left locale still ends at alignementArabic.
    if (forceAlignementArabic)
        SetAlign(PerRun<LocalizationSeams>().isRightToLeft() ? alignementArabic : alignementDefault);
}

} // namespace topsix
