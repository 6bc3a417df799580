#pragma once

#include "framework/ui/screens/Ui.h"
#include "meta/screens/skin_offers/SkinShowcase.h"

#include <string>

namespace topsix {

/// The screen of a skin showcase: it holds the showcase, hands its finish to whoever waits for it, skips it, and
/// tells it once the screen stands fully shown. Each screen still names `ButtonSkip` among its own methods, so that
/// its buttons bind it by name, and a screen that overrides the end of showing calls this one first.
template <class T>
class ShowcaseScreen : public Ui<T> {
public:
    void SetOnFinishCallback(Callback<> callback) { showcase.SetOnFinishCallback(std::move(callback)); }
    const SkinShowcase& Showcase() const { return showcase; }

    void ButtonSkip() { showcase.Finish(); }

protected:
    /// `where` names the showcase in analytics, `placement` its video.
    ShowcaseScreen(std::string where, std::string placement) : showcase(std::move(where), std::move(placement)) {}

    void OnShowEnd() override {
        Ui<T>::OnShowEnd();
        showcase.OnShown();
    }

    SkinShowcase showcase;
};

} // namespace topsix
