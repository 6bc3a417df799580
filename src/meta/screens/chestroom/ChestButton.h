#pragma once

#include "engine/core/Color.h"
#include "engine/render/scene/Camera.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/prototypes/Prototype.h"
#include "meta/screens/chestroom/PrizeData.h"

#include <optional>

namespace topsix {

class Animator;
class ParticleSystem;
class PieceRewardUi;

namespace Uis {
class MenuChestroom;
}

namespace Uis::MenuChestrooms {

/// One chest of the room, cloned for each visit. A tap spends a key and opens it for good: the lid flies up, the
/// prize rises out of it and is granted 1.5 s later. What an opened chest holds is always paid, once: `Settle` pays
/// at once what a room that is left early still owes.
class ChestButton : public Prototype<ChestButton> {
public:
    /// Shows the prize inside, ready to rise.
    void SetPrize(const PrizeData& prize);
    const PrizeData& GetPrizeData() const { return prizeData; }
    bool IsOpened() const { return isOpened; }
    /// Whether its prize has been paid.
    bool IsGranted() const { return granted; }
    /// Grows the chest from nothing, after `delay`.
    void Pop(float duration, float delay);
    /// Does nothing on an opened chest, or when the room has no key left.
    void ButtonOpen();
    /// Pays the prize of an opened chest now, if the reveal has not yet done so, without the show.
    void Settle();
    /// A held chest keeps the picture its lens took last instead of drawing its booth every frame.
    void HoldPicture(bool held);

    void Check(const Checker& check) const;

protected:
    void OnClone() override;
    void OnUnclone() override;

private:
    void Present(const PrizeData& prize);
    void Reveal();
    void Grant();

    PrizeData prizeData = PrizeDataMoney(0);
    void SetTappable(bool tappable);

    bool isOpened = false;
    bool granted = false;
    Handle<Animator> animator;
    Handle<Camera> lens;
    /// The picture of the chest, which pops; the booth that it shows stays where it is.
    Handle<SceneObject> visual;
    Handle<CanvasGroup> glowCanvasGroup;
    Handle<CanvasGroup> prizeCanvasGroup;
    Handle<CanvasGroup> prizeMoneyCanvasGroup;
    Handle<Label> prizeMoneyText;
    Handle<CanvasGroup> prizeSkinCanvasGroup;
    Handle<Image> prizeSkinImage;
    Handle<CanvasGroup> prizePuzzleCanvasGroup;
    Handle<PieceRewardUi> prizePieceRewardUi;
    Handle<ParticleSystem> starParticles;
    Color starParticlesMoneyColor{1, 0, 0, 1}, starParticlesSkinColor{1, 0, 0, 1};
    /// The tag that stays under an opened chest: the coins, the skin or the piece it gave.
    Handle<CanvasGroup> resultCanvasGroup;
    Handle<Image> resultIcon;
    Handle<Label> resultText;
    Ref<Sprite> resultMoneySprite, resultPuzzleSprite;
    /// How far the prize rises out of the chest.
    float prizeRise = 120;

    Handle<MenuChestroom> room;
    std::optional<Vec2> prizeRest;
    Tween pop;
    Sequence reveal;

    REFLECT(ChestButton, Prototype,
            FIELDS(animator, lens, visual, glowCanvasGroup, prizeCanvasGroup, prizeMoneyCanvasGroup, prizeMoneyText,
                   prizeSkinCanvasGroup, prizeSkinImage, prizePuzzleCanvasGroup, prizePieceRewardUi, starParticles,
                   starParticlesMoneyColor, starParticlesSkinColor, resultCanvasGroup, resultIcon, resultText,
                   resultMoneySprite, resultPuzzleSprite, prizeRise),
            METHODS(ButtonOpen))
};

} // namespace Uis::MenuChestrooms
} // namespace topsix
