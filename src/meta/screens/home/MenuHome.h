#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/screens/Ui.h"
#include "framework/ui/widgets/NotifCircle.h"
#include "framework/ui/widgets/PieceRewardUi.h"

#include <vector>

namespace topsix {

class ManagedKeyboardInputField;
class Skin;
class TournamentBanner;
class TournamentData;

/// The screen between games, over the current tournament's stage. `Default` is the title screen with its header and
/// bottom buttons; `Tournament` keeps only the banner and the gifts while a bracket is under way. Every button that
/// grants or pays does so once, however fast it is tapped.
class MenuHome : public Ui<MenuHome> {
public:
    enum class MenuHomeModes { Default, Tournament };
    REFLECT_NESTED_ENUM(MenuHomeModes, Default, Tournament)

    /// 0 applies the end at once.
    void SetModeDefault(float duration) { SetMode(MenuHomeModes::Default, duration); }
    void SetModeTournament(float duration) { SetMode(MenuHomeModes::Tournament, duration); }
    MenuHomeModes Mode() const { return menuHomeMode; }
    void SetRewardedButtonsDisplay(bool shown) { flyingButtons->GetObject()->SetActive(shown); }
    void SetTournamentBanner(const TournamentData& data);
    /// Paid on the next show that completes.
    void SetNotifReward() { notifReward = true; }
    void UpdateRewardedGift();
    void UpdateShopNotifCircle();
    const Ref<Skin>& RewardedGiftSkin() const { return rewardedGiftSkin; }
    /// Where a brand campaign lays its teaser; it moves with the mode.
    const Handle<RectTransform>& MonetrizrTeaserRectTransform() const { return monetrizrTeaserRectTransform; }

    void ButtonPlay();
    void ButtonJoin();
    void ButtonShop();
    void ButtonSettings();
    void ButtonDailyChallenge();
    void ButtonDailyBonus();
    void ButtonRewardedSkin();
    void ButtonRewardedPuzzle();
    /// What the name field hands over when the player is done typing.
    void OnInputFieldSubmit(const std::string& text);

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnHideStart() override;
    void OnHideEnd() override;

private:
    void SetMode(MenuHomeModes mode, float duration);
    bool StartTournament();
    /// After the video: the piece in the puzzle popup, and the scenery's offer when the puzzle is whole.
    void GivePiece();
    void ShowPlayerName();
    static void SetGroup(const Handle<CanvasGroup>& group, float alpha, bool live);

    Handle<RectTransform> monetrizrTeaserRectTransform;
    float monetizrPositionDefault = -800, monetizrPositionTournament = -650;
    MenuHomeModes menuHomeMode = MenuHomeModes::Default;
    Handle<SceneObject> logo, playButton, joinButton, dailyBonusButton, rewardedSkinButton, rewardedPuzzleButton;
    Handle<TournamentBanner> tournamentBanner;
    Handle<NotifCircle> shopNotifCircle;
    Handle<Image> rewardedSkinImage, rewardedSkinShadowImage;
    Handle<PieceRewardUi> rewardedPuzzlePiece;
    Handle<ManagedKeyboardInputField> keyboardInputField;
    /// Shows the guest name while none is saved. Names are drawn as they are, however long.
    Handle<Label> playerNamePlaceholder;
    Handle<CanvasGroup> headerCanvasGroup, bottomHiddenTournamentCanvasGroup;
    Handle<RectTransform> tournamentBannerRect, bottomButtons, flyingButtons;
    float tournamentBannerDefaultPosY = 0, tournamentBannerTournamentPosY = 0;
    float bottomButtonsDefaultPosY = 0, bottomButtonsTournamentPosY = 0;
    float flyingButtonsDefaultPosY = 0, flyingButtonsTournamentPosY = 0;
    Handle<SceneObject> dailyChallengeButton;
    Handle<NotifCircle> dailyChallengeNotifCircle;
    /// Authored candidates; each is looked up by guid in the active skin library.
    std::vector<Ref<Skin>> rewardedGiftSkins;

    Ref<Skin> rewardedGiftSkin;
    bool notifReward = false;
    /// While a grant or a video is under way, so that a second tap does nothing.
    bool busy = false;
    Tween sequenceSetMode, dailyChallengeButtonTween;

    REFLECT(MenuHome, Ui,
            FIELDS(monetrizrTeaserRectTransform, monetizrPositionDefault, monetizrPositionTournament, logo, playButton,
                   joinButton, dailyBonusButton, rewardedSkinButton, rewardedPuzzleButton, tournamentBanner,
                   shopNotifCircle, rewardedSkinImage, rewardedSkinShadowImage, rewardedPuzzlePiece, keyboardInputField,
                   playerNamePlaceholder, headerCanvasGroup, bottomHiddenTournamentCanvasGroup, tournamentBannerRect,
                   bottomButtons, flyingButtons, tournamentBannerDefaultPosY, tournamentBannerTournamentPosY,
                   bottomButtonsDefaultPosY, bottomButtonsTournamentPosY, flyingButtonsDefaultPosY,
                   flyingButtonsTournamentPosY, dailyChallengeButton, dailyChallengeNotifCircle, rewardedGiftSkins),
            METHODS(ButtonPlay, ButtonJoin, ButtonShop, ButtonSettings, ButtonDailyChallenge, ButtonDailyBonus,
                    ButtonRewardedSkin, ButtonRewardedPuzzle))
};

} // namespace topsix
