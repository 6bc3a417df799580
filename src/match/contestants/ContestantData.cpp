/*
 * Makes contestant records from three sources: the player's own record and settings, values given
 * by the caller, and a saved copy. GetDataSave and CreateContestantFromSave mirror each other over
 * the same four fields, so a field added to one has to be added to the other to survive a save.
 */
#include "match/contestants/ContestantData.h"

#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"

namespace topsix {

std::shared_ptr<ContestantData> ContestantData::CreatePlayerContestant() {
    auto player = std::make_shared<ContestantData>();
    // The skin's guid stays empty, which makes the avatar wear the equipped skin. Without a
    // player's record the name stays empty too.
    player->type = ContestantTypes::Player;
    if (const auto& record = Game::Instance()->playerSave)
        player->name = record->PlayerName();
    player->contestantColor = Settings::Instance()->playerContestantColor;
    return player;
}

std::shared_ptr<ContestantData> ContestantData::CreateOpponentContestant(std::string name, ContestantColor color,
                                                                         std::string skinId) {
    auto opponent = std::make_shared<ContestantData>();
    opponent->name = std::move(name);
    opponent->type = ContestantTypes::Opponent;
    opponent->skinId = std::move(skinId);
    opponent->contestantColor = color;
    return opponent;
}

std::shared_ptr<ContestantData> ContestantData::CreateContestantFromSave(const ContestantDataSave& save) {
    auto contestant = std::make_shared<ContestantData>();
    contestant->name = save.Name;
    contestant->type = save.Type;
    contestant->skinId = save.SkinId;
    contestant->contestantColor = save.ContestantColor;
    return contestant;
}

ContestantDataSave ContestantData::GetDataSave() const {
    // Values are matched by position, so their order must follow that of ContestantDataSave.
    return {name, type, skinId, contestantColor};
}

} // namespace topsix
