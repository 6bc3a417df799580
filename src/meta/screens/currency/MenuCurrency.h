#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/ui/effects/CollectableMultiple.h"
#include "framework/ui/screens/Ui.h"

#include <optional>

namespace topsix {

/// The band of coins and keys at the top. It owns no balance: it shows the player's, and makes every change of it
/// seen, by a count-up, a pop of the key or a flight of coins from where they were won.
///
/// A grant that is shown goes: grant and save, `PlayCollectMoney` from the giver for 1 s, and 0.75 s later
/// `UpdateMoney(0.5)`. The band is shown before that begins.
class MenuCurrency : public Ui<MenuCurrency> {
public:
    enum class DisplayModes { Both, Money, Key };
    REFLECT_NESTED_ENUM(DisplayModes, Both, Money, Key)

    /// Applies the mode even when the band is already shown, and then slides it in from the right when asked.
    void Show(DisplayModes displayMode, bool slide, Callback<> callback = {}, bool closeShownUI = false,
              Ref<TransitionBase> transition = {}, bool autoBlock = true);
    void Show(Callback<> callback = {}, bool closeShownUI = false, Ref<TransitionBase> transition = {},
              bool autoBlock = true) override {
        Show(DisplayModes::Both, false, std::move(callback), closeShownUI, std::move(transition), autoBlock);
    }
    void Hide(Callback<> callback = {}, Ref<TransitionBase> transition = {}, bool autoBlock = true) override;

    /// To `value`, or to the balance; counting up unless `duration` is 0.
    void UpdateMoney(float duration, std::optional<int> value = {});
    /// Pops the key when `duration` is above 0.
    void UpdateKey(float duration);
    /// From a world position to the icon. They change no number.
    void PlayCollectMoney(Vec3 from, float duration, Callback<> callback = {});
    void PlayCollectKey(Vec3 from, float duration, Callback<> callback = {});
    void HideKey(float duration) { Fold(keyContentCanvasGroup, -0.25f, duration); }
    void ShowKey(float duration) { Unfold(keyContentCanvasGroup, -0.25f, duration); }
    void HideMoney(float duration) { Fold(moneyContentCanvasGroup, -0.5f, duration); }
    void ShowMoney(float duration) { Unfold(moneyContentCanvasGroup, -0.5f, duration); }

    int MoneyTextValue() const { return moneyTextValue; }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideEnd() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnLocalChanged(int) { UpdateMoney(0); }
    void ApplyMode(DisplayModes mode);
    void Place(bool slide, const Ref<TransitionBase>& transition);
    void WriteMoney();
    void PlayCollect(CollectableMultiple& effect, const RectTransform& icon, Vec3 from, float duration,
                     Callback<> callback);
    void Fold(const Handle<CanvasGroup>& part, float endScale, float duration);
    void Unfold(const Handle<CanvasGroup>& part, float startScale, float duration);
    void RebuildParts();

    Handle<RectTransform> bandRectTransform;
    Handle<CanvasGroup> moneyContentCanvasGroup;
    Handle<Label> moneyText;
    int moneyTextValue = 0;
    Handle<RectTransform> moneyIconRectTransform;
    Handle<CanvasGroup> keyContentCanvasGroup;
    Handle<Label> keyText;
    Handle<RectTransform> keyIconRectTransform;
    Handle<CollectableMultiple> moneyCollectableMultiple, keyCollectableMultiple;
    Handle<LayoutElement> moneyLayoutElement;
    int moneyLayoutElementSizeByCaracter = 40;
    int moneyLayoutElementMinCaracter = 3;
    float moneyLayoutElementExtraCaracter = 1;
    Tween moneyTween, keyTween;

    REFLECT(MenuCurrency, Ui,
            FIELDS(bandRectTransform, moneyContentCanvasGroup, moneyText, moneyIconRectTransform, keyContentCanvasGroup,
                   keyText, keyIconRectTransform, moneyCollectableMultiple, keyCollectableMultiple, moneyLayoutElement,
                   moneyLayoutElementSizeByCaracter, moneyLayoutElementMinCaracter, moneyLayoutElementExtraCaracter))
};

} // namespace topsix
