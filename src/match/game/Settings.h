#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Template.h"
#include "framework/core/singletons/SingletonAsset.h"
#include "match/contestants/ContestantColor.h"

namespace topsix {

class DailyChallengeData;
class ElementBool;
class ElementListString;
class ElementNumericFormat;
class ElementString;
namespace Contestants {
class Contestant;
class ContestantAi;
} // namespace Contestants
namespace Punishments {
class PunishmentLibrary;
}

/// The game's tuning: `Settings::Instance()->roundDuration`. The game only reads it, but for `SetDebug`.
class Settings : public SingletonAsset<Settings> {
public:
    static constexpr const char* filename = "settings/Settings";

    /// The names that opponents get.
    Ref<ElementListString> playerNames;
    /// What stands before the digits of a guest name.
    Ref<ElementString> defaultPlayerName;
    /// How the locale says "I don't know".
    Ref<ElementString> idk;
    /// Whether the locale is written from right to left.
    Ref<ElementBool> arabicYes;
    Ref<ElementNumericFormat> elementNumericFormat;
    /// The punishments of a beaten opponent.
    Ref<Punishments::PunishmentLibrary> punishmentLibrary;
    /// Copied for every avatar on the set; read through `InstanciateContestant`.
    Template<Contestants::Contestant> contestant;

    ContestantColor playerContestantColor;
    std::vector<ContestantColor> opponentContestantColors;
    /// The relative weights of the audience's idle animations.
    std::vector<int> animProba;

    int maxTournamentNum = 15;
    /// The opponent's profiles by difficulty, from the easiest.
    std::vector<Ref<Contestants::ContestantAi>> contestantAis;

    // In coins.
    std::vector<int> defaultChestPrizes;
    int bestChestPrize = 500;
    int skinPrice = 600;
    /// Added to a tournament's prize when no puzzle is in progress.
    int tournamentPrizeExtraMoney = 250;
    int dailyChallengePrize = 1000;
    int notifPriceMoney = 100;

    /// The similarity that a typed answer must exceed to match a spelling.
    float goodAnswerMinLevenshtein = 0.7f;
    // In seconds.
    float roundDuration = 40;
    float editorRoundDuration = 40;
    /// From the start of play until the round's timer may run.
    float roundDurationStart = 1;

    int specialSkinOfferStartAt = 2;
    int specialSkinOfferEvery = 3;

    // In minutes.
    int dailyChallengeEvery = 1440;
    int dailyChallengePopupEvery = 720;
    /// The greatest age at which a snapshot is still offered.
    int inGameSaveDuration = 10;

    Curve easeInBackPlus = Curve::Linear(0, 0, 1, 1);
    Curve easeOutBackPlus = Curve::Linear(0, 0, 1, 1);
    Curve easeOutBackMedium = Curve::Linear(0, 0, 1, 1);
    Curve easeInOutBackPlus = Curve::Linear(0, 0, 1, 1);

    /// A web address, or a page shipped among the assets, such as "pages/privacy.html".
    std::string privacyPolicyAddress = "pages/privacy.html";

    bool editorSkipLoading = false;
    bool debugEditor = true;
    /// Shows the debug screens and buttons.
    bool debug = false;
    Ref<ElementBool> englishAbTest;
    /// The daily challenge's level.
    Ref<topsix::DailyChallengeData> dailyChallengeData;

    void SetDebug(bool value) { debug = value; }
    /// A new avatar under `parent`, at that place and turn in the world, for the caller to dress.
    Contestants::Contestant& InstanciateContestant(Vec3 position, Quat rotation, SceneObject* parent) const;
    /// The profile of that difficulty, or of the nearest one there is.
    const Ref<Contestants::ContestantAi>& GetContestantAi(int difficulty) const;

    void Check(const Checker& check) const;

    REFLECT(Settings, SingletonAsset,
            FIELDS(playerNames, defaultPlayerName, idk, arabicYes, elementNumericFormat, punishmentLibrary, contestant,
                   playerContestantColor, opponentContestantColors, animProba, maxTournamentNum, contestantAis,
                   defaultChestPrizes, bestChestPrize, skinPrice, goodAnswerMinLevenshtein, tournamentPrizeExtraMoney,
                   dailyChallengePrize, notifPriceMoney, roundDuration, editorRoundDuration, roundDurationStart,
                   specialSkinOfferStartAt, specialSkinOfferEvery, dailyChallengeEvery, dailyChallengePopupEvery,
                   inGameSaveDuration, easeInBackPlus, easeOutBackPlus, easeOutBackMedium, easeInOutBackPlus,
                   privacyPolicyAddress, editorSkipLoading, debugEditor, debug, englishAbTest, dailyChallengeData))
};

} // namespace topsix
