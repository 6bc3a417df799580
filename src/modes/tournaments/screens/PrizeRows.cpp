/*
 * Fills the prize rows of a screen, testing each handle by itself so that a row may have an
 * object, a label, both or neither.
 */
#include "modes/tournaments/screens/PrizeRows.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "framework/localization/elements/ElementNumericFormat.h"
#include "match/game/Settings.h"
#include "modes/tournaments/TournamentPrize.h"

namespace topsix {

void PrizeRows::Show(const TournamentPrize& prize) const {
    if (piece)
        piece->SetActive(prize.pieces > 0);
    if (money)
        money->SetActive(prize.money > 0);
    if (pieceText)
        pieceText->SetText(std::to_string(prize.pieces));
    if (moneyText) {
        const Ref<ElementNumericFormat>& format = Settings::Instance()->elementNumericFormat;
        // Without a configured format the coins are written as plain digits, 1500 as "1500".
        moneyText->SetText(format ? format->Format(prize.money) : std::to_string(prize.money));
    }
}

} // namespace topsix
