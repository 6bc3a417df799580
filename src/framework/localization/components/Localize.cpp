#include "framework/localization/components/Localize.h"

#include "framework/localization/Localization.h"

namespace topsix {

void Localize::ForceUpdate() {
    OnLocaleChanged(Localization::Instance()->LocaleIndex());
}

void Localize::OnFirstFrame() {
    // A scene without the localization, such as a test's or a tool's, keeps what is authored.
    if (Localization* localization = Localization::Instance())
        localization->AddLocalize(*this);
}

void Localize::OnDestroy() {
    if (Localization* localization = Localization::Instance())
        localization->RemoveLocalize(*this);
}

} // namespace topsix
