#pragma once

#include "match/legacy/PlayerData.h"

namespace topsix {

/// What the legacy files hold: the members of `PlayerData` that were kept, under the same names. A fresh one is
/// empty, false and zero, which is what a member missing from a file arrives as; but for five lost rounds and one
/// puzzle without pieces.
struct PlayerDataToSave {
    std::string p1Name;
    int questionNum = 0;
    int questionCounter = 0;
    std::vector<PlayerData::QuestionTracking> questionsTracking;
    bool questionsEnd = false;
    bool questionStarted = false;
    std::vector<int> victoriesLastGames = {0, 0, 0, 0, 0};
    int round = 0;
    std::vector<int> scoreP1;
    std::vector<int> scoreP2;
    bool isTuto = false;
    int seriesNum = 0;
    std::string country;
    std::string region;
    std::string county;
    std::string zip;
    std::string city;
    int tournamentNum = 0;
    int tournamentStage = 0;
    bool geoIPOnce = false;
    int firstShop = 0;
    int currency = 0;
    std::vector<bool> ownedSkins;
    std::vector<int> shownSkins;
    int equippedSkin = 0;
    int randomSkinPrice = 0;
    int equippedScenery = 0;
    std::vector<bool> ownedScenery;
    std::vector<int> ownedPieces = {0};
    std::string deviceRegion;
    std::string removeUSQuestions;
    bool vibration = false;
    bool gdprConsent = false;
    platform::Ticks lastDailyBonusAt = 0;
    bool dailyBonus = false;
    int keys = 0;
    bool shopActive = false;
    bool chestActive = false;
    bool rewardedForPunishmentActive = false;
    bool usTaggedDatabaseActive = false;
    bool trTaggedDatabaseActive = false;
    bool gadsmeActive = false;
    bool startWithInterActive = false;
    bool tournamentPrizesActive = false;
    bool adMixActive = false;
    bool gaugeActive = false;
    bool nativeKeyboardActive = false;
    bool taggedDatabaseActive = false;
    bool pushNotificationInActive = false;
    bool chestRollback = false;
    bool rewardedPunishmentRollback = false;
    bool shopRollback = false;
    bool fullRollback = false;
    int startupFlow = 0;
    bool oguryActive = false;
    bool noInternetPopup = false;
    int maxDifficultyIncrease = 0;
    int difficultyIncrease = 0;
    int difficultyRnd3Increase = 0;
    int notifRewardId = 0;
    int chestCounter = 0;
    bool notificationAsked = false;
    bool isGdprSet = false;

    static PlayerDataToSave From(const PlayerData& playerData);
    /// Takes the members that the node names and skips the rest. A member of the wrong kind keeps its fresh value.
    static PlayerDataToSave FromNode(const Node& members);
    void CopyTo(PlayerData& playerData) const;

    REFLECT(PlayerDataToSave, void,
            FIELDS(p1Name, questionNum, questionCounter, questionsTracking, questionsEnd, questionStarted,
                   victoriesLastGames, round, scoreP1, scoreP2, isTuto, seriesNum, country, region, county, zip, city,
                   tournamentNum, tournamentStage, geoIPOnce, firstShop, currency, ownedSkins, shownSkins, equippedSkin,
                   randomSkinPrice, equippedScenery, ownedScenery, ownedPieces, deviceRegion, removeUSQuestions,
                   vibration, gdprConsent, lastDailyBonusAt, dailyBonus, keys),
            FIELDS(shopActive, chestActive, rewardedForPunishmentActive, usTaggedDatabaseActive, trTaggedDatabaseActive,
                   gadsmeActive, startWithInterActive, tournamentPrizesActive, adMixActive, gaugeActive,
                   nativeKeyboardActive, taggedDatabaseActive, pushNotificationInActive, chestRollback,
                   rewardedPunishmentRollback, shopRollback, fullRollback, startupFlow, oguryActive, noInternetPopup,
                   maxDifficultyIncrease, difficultyIncrease, difficultyRnd3Increase, notifRewardId, chestCounter,
                   notificationAsked, isGdprSet))
};

/// The profile in a stream of the binary format whose root is a `PlayerDataToSave`; empty when the root is another.
/// Lists are read as the format's generic lists are written: the first `_size` of `_items`. A damaged stream throws
/// `nrbf::FormatError`.
std::optional<PlayerDataToSave> ReadBinaryProfile(std::string_view bytes);
/// The stream that the binary file held: what `ReadBinaryProfile` reads back as it was.
std::string WriteBinaryProfile(const PlayerDataToSave& profile);

} // namespace topsix
