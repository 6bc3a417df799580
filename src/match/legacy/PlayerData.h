#pragma once

#include "framework/core/singletons/SingletonAsset.h"
#include "platform/Host.h"

#include <optional>
#include <string>
#include <vector>

namespace topsix {

struct PlayerDataToSave;

/// The profile of the game's first save format. It is read from its file once, when the player record is not yet of
/// the second version (see `SaveMigration`), and stays in memory for the run: a few features still read it. The
/// fields are read directly; the operations below are those with a rule of their own.
///
/// Its legacy file is "player.sav" until the preference `binaryToJsonKey` is set, then "playerjson.sav".
class PlayerData : public SingletonAsset<PlayerData> {
public:
    static constexpr const char* filename = "settings/PlayerData";
    static constexpr const char* binaryFile = "player.sav";
    static constexpr const char* jsonFile = "playerjson.sav";
    static constexpr const char* binaryToJsonKey = "SaveBinaryToJson";
    static constexpr int maxKeys = 3;
    static constexpr int randomSkinPriceStep = 200;

    struct QuestionTracking {
        std::string id;
        int played = 0;
        bool referenced = false;

        REFLECT(QuestionTracking, void, FIELDS(id, played, referenced))
    };

    /// "Guest 2533" is the placeholder of a player who typed no name.
    std::string p1Name = "Guest 2533";
    /// The position in the legacy question order, and the questions completed.
    int questionNum = 0;
    int questionCounter = 0;
    std::vector<QuestionTracking> questionsTracking;
    bool questionsEnd = false;
    bool questionStarted = false;
    /// 1 for a round won and 0 for one lost, oldest first, in a window of fixed length.
    std::vector<int> victoriesLastGames = {0, 0, 0, 0, 0};
    std::vector<int> scoreP1;
    std::vector<int> scoreP2;
    int round = 1;
    /// The legacy tutorial is not finished.
    bool isTuto = true;
    int seriesNum = 0;
    std::string country = "Country";
    std::string region = "State";
    std::string county = "County";
    std::string zip = "00000";
    std::string city = "City";
    bool geoIPOnce = false;
    bool geoIPSession = false;
    std::string deviceRegion;
    std::string deviceLanguage;
    int tournamentNum = 0;
    int tournamentStage = 0;
    bool gdprDisplay = false;
    bool isGdprSet = false;
    bool gdprConsent = false;
    bool interCoolDownOver = false;
    std::string adDebug;
    int firstShop = 0;
    int currency = 0;
    // By legacy skin, scenery and puzzle number: the collections' `oldId`.
    std::vector<bool> ownedSkins;
    std::vector<int> shownSkins;
    int equippedSkin = 0;
    int randomSkinPrice = randomSkinPriceStep;
    int equippedScenery = 0;
    std::vector<bool> ownedScenery;
    std::vector<int> ownedPieces = {0};
    // Features that the legacy version tuned remotely. Nothing reads them now.
    bool rewardedForPunishmentActive = true;
    bool chestActive = true;
    bool shopActive = true;
    bool usTaggedDatabaseActive = false;
    bool trTaggedDatabaseActive = true;
    bool gadsmeActive = true;
    bool startWithInterActive = false;
    bool tournamentPrizesActive = true;
    bool adMixActive = true;
    bool gaugeActive = true;
    bool nativeKeyboardActive = false;
    bool taggedDatabaseActive = false;
    bool pushNotificationInActive = false;
    bool chestRollback = false;
    bool rewardedPunishmentRollback = false;
    bool shopRollback = false;
    bool fullRollback = false;
    int startupFlow = 0;
    bool oguryActive = true;
    bool noInternetPopup = false;
    int maxDifficultyIncrease = 0;
    int difficultyIncrease = 0;
    int difficultyRnd3Increase = 0;
    bool onStartup = false;
    bool gameOver = false;
    std::string removeUSQuestions = "unknown";
    bool vibration = true;
    bool dailyBonus = false;
    platform::Ticks lastDailyBonusAt = 0;
    int keys = 0;
    int notifRewardId = -99;
    int chestCounter = 0;
    bool notificationAsked = false;

    /// Reads the legacy file into the fields. On the first call of an installation, which reads "player.sav" (found
    /// or not), it writes "playerjson.sav" from the fields and sets the preference, which then leads to that file.
    void Load();
    /// The profile is never written in the current format.
    void Save() {}

    /// Each is empty when the file is missing or cannot be read. A damaged JSON file is logged as an error.
    static std::optional<PlayerDataToSave> LoadPlayerJson();
    static std::optional<PlayerDataToSave> LoadPlayer();
    /// Each replaces its file. False, and logged, when that fails.
    static bool SavePlayer(const PlayerData& playerData);
    static bool SavePlayerBinary(const PlayerData& playerData);
    void OldJsonSave() const { SavePlayer(*this); }
    void OldBinarySave() const { SavePlayerBinary(*this); }
    /// Forgets that the binary file was taken over.
    static void ClearPlayerPrefUpdate();

    /// Back to the code's defaults, with longer windows of results and scores, and four puzzles.
    void ClearPlayerData();
    /// One entry for each of the questions "0000" to "0999", each played once.
    void CreateQuestionTracking();

    // Counters stop at the integer's limits; keys stay from 0 to `maxKeys`.
    void IncrementQuestionCounter();
    void IncrementSeries();
    void IncrementChestCounter();
    void IncrementCurrency(int value);
    void CurrencyInit() { currency = 0; }
    void AddKeys(int value);
    void IncreaseRandomSkinPrice();
    void isTutoUpdate() { isTuto = false; }
    void ValidateFirstShop() { firstShop = 1; }
    void EquippedSkinInit() { equippedSkin = 0; }

    void QuestionsTrackingInit() { questionsTracking.clear(); }
    /// Counts one more play of a tracked question; an untracked one is added with `value` plays.
    void QuestionsTrackingAdd(const std::string& id, int value);
    /// Drops the oldest result and appends this one. An empty window is first made eight zeros.
    void VictoryResult(int result);
    void VictoryLastGamesInit() { victoriesLastGames.assign(8, 0); }
    /// `round` counts from 1; an empty list is first made three zeros, and a round beyond it is ignored.
    void ScoreP1Update(int round, int score);
    void ScoreP2Update(int round, int score);
    void ScoreP1Init() { scoreP1.assign(3, 0); }
    void ScoreP2Init() { scoreP2.assign(3, 0); }

    // An index outside the list changes nothing.
    void AddOwnedSkins(bool value) { ownedSkins.push_back(value); }
    void AddShownSkins(int value) { shownSkins.push_back(value); }
    void AddOwnedScenery(bool value) { ownedScenery.push_back(value); }
    void SetOwnedSkins(bool value, int index);
    void SetOwnedScenery(bool value, int index);
    void IncrementShownSkins(int index);
    void IncrementOwnedPieces(int id);
    void OwnedSkinsAll() { ownedSkins.assign(ownedSkins.size(), true); }
    void OwnedSceneryAll() { ownedScenery.assign(ownedScenery.size(), true); }
    void OwnedSkinsInit() { ownedSkins.clear(); }
    void ShownSkinsInit() { shownSkins.clear(); }
    void OwnedSceneryInit() { ownedScenery.clear(); }
    void OwnedPiecesInit() { ownedPieces.assign(4, 0); }
    /// Completes the four legacy puzzles, and leaves any further entries alone.
    void OwnAllPieces(int id);

    /// How the legacy switches were set remotely: 0 clears one, 1 sets it, anything else leaves it.
    static void SetSwitch(bool& legacySwitch, int value);
    /// 1, 3, 4 and 5 roll back the chest, the rewarded punishment, the shop or everything; others none.
    void SetFeaturesRollback(int value);

    REFLECT(PlayerData, SingletonAsset,
            FIELDS(p1Name, questionNum, questionCounter, questionsTracking, questionsEnd, questionStarted,
                   victoriesLastGames, scoreP1, scoreP2, round, isTuto, seriesNum, country, region, county, zip, city,
                   geoIPOnce, geoIPSession, deviceRegion, deviceLanguage, tournamentNum, tournamentStage, gdprDisplay,
                   isGdprSet, gdprConsent, interCoolDownOver, adDebug, firstShop, currency, ownedSkins, shownSkins,
                   equippedSkin, randomSkinPrice, equippedScenery, ownedScenery, ownedPieces),
            FIELDS(rewardedForPunishmentActive, chestActive, shopActive, usTaggedDatabaseActive, trTaggedDatabaseActive,
                   gadsmeActive, startWithInterActive, tournamentPrizesActive, adMixActive, gaugeActive,
                   nativeKeyboardActive, taggedDatabaseActive, pushNotificationInActive, chestRollback,
                   rewardedPunishmentRollback, shopRollback, fullRollback, startupFlow, oguryActive, noInternetPopup,
                   maxDifficultyIncrease, difficultyIncrease, difficultyRnd3Increase, onStartup, gameOver,
                   removeUSQuestions, vibration, dailyBonus, lastDailyBonusAt, keys, notifRewardId, chestCounter,
                   notificationAsked))
};

} // namespace topsix
