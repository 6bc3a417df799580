#pragma once

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/screens/Ui.h"
#include "meta/screens/chestroom/PrizeData.h"

#include <array>
#include <vector>

namespace topsix {

class PieceRewardUi;

namespace Uis {

namespace MenuChestrooms {
class ChestButton;
}

/// The room of chests that three keys open at the end of a won match. One chest holds the best prize shown at the
/// top, or on a first visit the first chest opened turns into it; the others hold coins. Each visit starts with
/// three keys, one a chest; while fewer than nine are open, a video gives three more each time the keys run out.
/// Whatever an opened chest holds is paid once, also when the room is left before the chest has shown it. The caller
/// keeps the saved keys and the count of visits; the room only reads that count.
class MenuChestroom : public Ui<MenuChestroom> {
public:
    enum class BottomTypes { KeyCount, MoreKeys, Continue, None };
    REFLECT_NESTED_ENUM(BottomTypes, KeyCount, MoreKeys, Continue, None)

    /// Invoked once by the continue button, then cleared.
    Callback<> onFinishCallback;

    void SetOnFinishCallback(Callback<> callback) { onFinishCallback = std::move(callback); }
    int NumberOfKey() const { return numberOfKey; }
    int ChestOpenedCount() const { return chestOpenedCount; }
    bool FirstChestPuzzle() const { return firstChestPuzzle; }
    void SetFirstChestPuzzle(bool value) { firstChestPuzzle = value; }
    const std::vector<MenuChestrooms::PrizeData>& PrizeDatas() const { return prizeDatas; }
    const MenuChestrooms::PrizeData& BestPrizeData() const { return bestPrizeData; }
    const std::vector<Handle<MenuChestrooms::ChestButton>>& ChestButtons() const { return chestButtons; }
    BottomTypes Bottom() const { return bottom; }

    void DisplayBottom(BottomTypes bottomTypes, float duration);
    void UpdateNumberOfKeyText();
    /// Called by a chest as it opens: one key fewer.
    void ChestOpened();
    void ButtonClose();
    void ButtonMoreKey();

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    /// The room covers the stage from end to end.
    void OnShowEnd() override;
    void OnHideStart() override;
    void OnHideEnd() override;

private:
    void BuildPrizes();
    void ShowBestPrize();
    void SetChestsInteractable(bool interactable);
    void SettleChests();
    void EndVisit();
    void OnMoreKeysVideo(int askedInVisit, bool watched);
    bool AnyChestClosed() const;

    int numberOfKey = 0;
    int chestOpenedCount = 0;
    bool firstChestPuzzle = false;
    std::vector<MenuChestrooms::PrizeData> prizeDatas;
    MenuChestrooms::PrizeData bestPrizeData = MenuChestrooms::PrizeDataMoney(0);
    std::vector<Handle<MenuChestrooms::ChestButton>> chestButtons;
    BottomTypes bottom = BottomTypes::None;
    /// From a show to the end of the next hide; a second show meanwhile changes nothing.
    bool visiting = false;
    /// From the start of a hide during a visit until the visit has ended.
    bool leaving = false;
    /// Counts the visits, so that a video that answers after its visit gives nothing.
    int visit = 0;
    bool videoPending = false;

    Handle<MenuChestrooms::ChestButton> defaultChestButton;
    Handle<Label> numberOfKeyText;
    /// A key for each one left, and an empty one for each spent.
    std::vector<Handle<Image>> keyIcons;
    Ref<Sprite> keySprite, spentKeySprite;
    Handle<CanvasGroup> chestsCanvasGroup;
    Handle<CanvasGroup> keyCountCanvasGroup, moreKeysCanvasGroup, continueCanvasGroup;
    Handle<SceneObject> fullScreenContinue;
    Handle<CanvasGroup> bestPrizeMoneyCanvasGroup;
    Handle<Label> bestPrizeMoneyText;
    Handle<CanvasGroup> bestPrizeSkinCanvasGroup;
    Handle<Image> bestPrizeSkinImage;
    Handle<CanvasGroup> bestPrizePuzzleCanvasGroup;
    Handle<PieceRewardUi> bestPrizePieceRewardUi;

    /// The three areas' fades, then the two calls that make an area live once it is in.
    std::array<Tween, 5> bottomTweens;

    REFLECT(MenuChestroom, Ui,
            FIELDS(defaultChestButton, numberOfKeyText, keyIcons, keySprite, spentKeySprite, chestsCanvasGroup,
                   keyCountCanvasGroup, moreKeysCanvasGroup, continueCanvasGroup, fullScreenContinue,
                   bestPrizeMoneyCanvasGroup, bestPrizeMoneyText, bestPrizeSkinCanvasGroup, bestPrizeSkinImage,
                   bestPrizePuzzleCanvasGroup, bestPrizePieceRewardUi),
            METHODS(ButtonClose, ButtonMoreKey))
};

} // namespace Uis
} // namespace topsix
