/*
 * Hands the localization's assets, save record, labels and components to the type registry in one
 * call. The component headers only forward-declare the classes that their fields point to, and the
 * includes here supply the definitions.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationSave.h"
#include "framework/localization/RightToLeftLabels.h"
#include "framework/localization/components/EditValueToUpper.h"
#include "framework/localization/components/LocalizeLabels.h"
#include "framework/localization/components/LocalizeObjects.h"
#include "framework/localization/elements/ElementKinds.h"
#include "framework/localization/elements/ElementString.h"

namespace topsix {

void AddLocalizationTypes() {
    // Localize and LocalizeLabel are absent because they are abstract: neither implements
    // OnLocaleChanged, so only their concrete subclasses can be created.
    AddTypes<Locale, Localization, LocalizationSave, TextRTLSupport, RichTextLabelRTLSupport, EditValueToUpper,
             LocalizeText, LocalizeRichTextLabel, LocalizeTextRTLSupport, LocalizeRichTextLabelRTLSupport,
             LocalizeImage, LocalizeEnableObject, LocalizeReverseChildOrder, LocalizeMirror, LocalizeMirrorImage,
             LocalizeGridDirection, LocalizeVerticalLayoutGroupSpacing>();
}

} // namespace topsix
