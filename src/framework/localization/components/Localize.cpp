#include "framework/localization/components/Localize.h"

#include "framework/localization/Localization.h"

namespace topsix {

void Localize::ForceUpdate() {
    OnLocaleChanged(Localization::Instance()->LocaleIndex());
}

void Localize::OnFirstFrame() {
    Localization::Instance()->AddLocalize(*this);
}

void Localize::OnDestroy() {
    if (Localization* localization = Localization::Instance())
        localization->RemoveLocalize(*this);
}

} // namespace topsix
