/*
 * Builds the bracket's field and its home, gives the bracket's other steps their helpers for
 * placing and showing avatars, and checks the authored data. OnInitalized fills
 * contestantDataOpponents and contestantOpponents in parallel, so an index means the same opponent
 * in both, and index 0 is the next to be played. Those avatars stay hidden until ShowOpponent. The
 * player's avatar is made separately, by PlayMainMenu or PlacePlayerAtSpot.
 */
#include "modes/tournaments/TournamentDefault.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Checker.h"
#include "engine/core/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/core/extensions/Lists.h"
#include "framework/localization/Localization.h"
#include "framework/localization/elements/ElementKinds.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantData.h"
#include "match/contestants/ContestantLocomotion.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "meta/collections/skins/Skin.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/home/MenuHome.h"
#include "modes/tournaments/PointTournament.h"
#include "modes/tournaments/TournamentSteps.h"

#include <cmath>
#include <fmt/core.h>

namespace topsix {

namespace {

constexpr float homeScale = 2.75f;
/// The name over an avatar, larger than on the set, so that it reads in the overview of the whole podium.
constexpr float nameScale = 1.4f;
/// Just above the head, below the feet of the row behind.
constexpr float nameHeight = 2.4f;

/// The list that a field of `needed` opponents draws from falls short: refused where the list is written.
void RefuseShortList(const std::string& path, const std::string& key, std::size_t count, int needed) {
    const Node written = Assets::ReadExpanded(path)[key];
    written.Fail(fmt::format("{}: expected at least {} entries, one for each opponent of a bracket, found {}", key,
                             needed, count));
}

/// The name label grows with its text, so that a long name still shrinks to fit.
void MakeNameReadable(Contestants::Contestant& avatar) {
    SceneObject* name = avatar.GetObject()->Find("Name");
    SceneObject* text = name ? name->Find("Text") : nullptr;
    // An avatar that lacks the name object, its rectangle or its label keeps its name as it was.
    if (!text || !name->GetRect() || !text->GetComponent<Label>())
        return;
    // The size is scaled from its present value, so this must run once for each avatar: a second
    // call would give 1.96 times the first size instead of 1.4.
    name->GetRect()->SetSize(name->GetRect()->Size() * nameScale);
    const Vec3 place = name->LocalPosition();
    name->SetLocalPosition({place.x, nameHeight, place.z});
    Label& label = *text->GetComponent<Label>();
    label.SetFontSize(label.Format().size * nameScale);
}

} // namespace

Handle<TournamentDefault> TournamentDefault::Instance() {
    // The cast gives an empty handle when the current tournament is of another kind.
    return dynamic_cast<TournamentDefault*>(Tournament::Instance().Get());
}

int TournamentDefault::FieldSizeFor(int matchesLeft) {
    // The power is computed in floating point, so it is rounded rather than cut off. 4 matches
    // left give 16, and 0 give 1, the player alone.
    return static_cast<int>(std::lround(std::pow(2.0, matchesLeft)));
}

int TournamentDefault::FieldSize() const {
    // With numberOfMatch 4 and one match won this is 8. It follows matchCompleted at once, while
    // numberOfContestants keeps the old size until it is assigned.
    return FieldSizeFor(numberOfMatch - matchCompleted);
}

void TournamentDefault::SetVisual(bool shown) const {
    if (visual)
        visual->SetActive(shown);
}

void TournamentDefault::OnInitalized() {
    // Sizes count the player too, so a field of 16 has 15 opponents.
    numberOfContestants = FieldSize();
    numberOfContestantsAtStart = FieldSizeFor(numberOfMatch);
    const int field = numberOfContestants;
    const Settings& settings = *Settings::Instance();
    // The names and colours are copies, so the shuffles below leave the lists in Settings in their
    // order.
    std::vector<std::string> names = settings.playerNames->GetCurrent();
    std::vector<ContestantColor> colors = settings.opponentContestantColors;
    const Handle<SkinManager> skinManager = SkinManager::Existing();
    // With no skin library the list is empty. The test for that further down also keeps the modulo
    // from dividing by zero.
    std::vector<Ref<Skin>> skins =
        skinManager && skinManager->GetSkinLibrary() ? skinManager->GetSpecials() : std::vector<Ref<Skin>>();
    Shuffle(names);
    Shuffle(colors);
    Shuffle(skins);

    // Drawn among one index more than there are opponents, so that the last draw may dress nobody.
    std::vector<int> drawn(field);
    for (int i = 0; i < field; ++i)
        drawn[i] = i;
    Shuffle(drawn);
    // With a field of 16 and a share of 0.5, 8 of the indices 0 to 15 are kept. Index 15 belongs
    // to no opponent, so 7 or 8 opponents get a special skin; a share of 1 dresses all 15.
    drawn.resize(std::min<std::size_t>(drawn.size(), std::lround(tournamentData.specialSkinPercent * field)));

    for (int i = 0; i + 1 < field; ++i) {
        // Records already in the list are kept and only the missing ones are drawn, but an avatar
        // is made for each opponent either way.
        if (i >= static_cast<int>(contestantDataOpponents.size())) {
            const bool special = !skins.empty() && std::ranges::find(drawn, i) != drawn.end();
            // A list shorter than the field is used again from its start: with 3 skins, opponents
            // 0 and 3 get the same one if both are drawn.
            contestantDataOpponents.push_back(ContestantData::CreateOpponentContestant(
                names[i % names.size()], colors[i % colors.size()], special ? skins[i % skins.size()]->guid : ""));
        }
        contestantOpponents.push_back(&CreateAvatar(contestantDataOpponents[i]));
    }
}

Contestants::Contestant& TournamentDefault::CreateAvatar(const std::shared_ptr<ContestantData>& data) {
    SceneObject& level = *GetObject();
    Contestants::Contestant& avatar =
        Settings::Instance()->InstanciateContestant(level.Position(), level.Rotation(), visual.Get());
    avatar.SetFromContestantData(data);
    // Created at the level's own place and hidden, because its spot is only given when
    // ShowOpponent brings it up.
    avatar.Hide();
    avatar.SetVisualLayer(tournamentLayer);
    avatar.SetNameLayer(tournamentLayer);
    MakeNameReadable(avatar);
    return avatar;
}

void TournamentDefault::PlayMainMenu(Callback<> callback) {
    SetVisual(true);
    fromMainMenu = true;
    Steps::SetSceneryState(Scenery::SceneryStates::Home);
    // Without this point no avatar is made here, but the opening and the home screens still
    // follow.
    if (playerMainMenuPoint) {
        contestantPlayer = &Settings::Instance()->InstanciateContestant(playerMainMenuPoint->Position(),
                                                                        playerMainMenuPoint->Rotation(), visual.Get());
        contestantPlayer->SetFromContestantData(ContestantData::CreatePlayerContestant());
        contestantPlayer->Animator()->SetController(animatorControllerMainMenu);
        contestantPlayer->SetAnimatorRootMotion(false);
        contestantPlayer->SetScale(homeScale);
        contestantPlayer->SetVisualLayer(tournamentLayer);
        contestantPlayer->SetNameLayer(tournamentLayer);
        MakeNameReadable(*contestantPlayer);
    }
    // The callback belongs to the opening. The home and the currency are shown in this same call,
    // without waiting for it.
    Steps::PlayHomeOpening(this, cameraOpening, cameraMain, std::move(callback));
    if (const Handle<MenuHome> home = MenuHome::Instance()) {
        home->Show();
        home->SetModeDefault(0);
    }
    if (const Handle<MenuCurrency> currency = MenuCurrency::Instance())
        currency->Show(MenuCurrency::DisplayModes::Both, true);
}

void TournamentDefault::PlacePlayerAtSpot(Vec3 spot) {
    contestantPlayer = &Settings::Instance()->InstanciateContestant(spot, Quat(1, 0, 0, 0), visual.Get());
    contestantPlayer->SetFromContestantData(ContestantData::CreatePlayerContestant());
    contestantPlayer->LookAtCamera(-1);
    contestantPlayer->SetScale(1);
    contestantPlayer->Animator()->SetController(animatorControllerTournament);
    contestantPlayer->SetAnimatorRootMotion(false);
    contestantPlayer->SetVisualLayer(tournamentLayer);
    contestantPlayer->SetNameLayer(tournamentLayer);
    MakeNameReadable(*contestantPlayer);
    // The avatar was created at the spot already; its locomotion is made kinematic and told the
    // same place, so that both agree on where the player stands.
    contestantPlayer->ContestantLocomotion()->Activate(Contestants::ContestantLocomotion::Modes::Kinematic);
    contestantPlayer->ContestantLocomotion()->SetAtPosition(spot);
}

void TournamentDefault::ShowOpponent(int index, Vec3 spot) {
    // The index must lie within contestantOpponents. The first spot of a field is the player's, so
    // opponent 0 belongs at the second one.
    Contestants::Contestant& opponent = *contestantOpponents[index];
    opponent.Active();
    opponent.LookAtCamera(-1);
    opponent.Show();
    opponent.ShowName(Steps::nameFade);
    opponent.Animator()->SetController(animatorControllerTournament);
    opponent.Pop(Steps::popDuration);
    Steps::SetKinematicAt(opponent, spot);
}

void TournamentDefault::ShowPlayerName() {
    if (!contestantPlayer)
        return;
    // The name is read from the save at the moment of showing, so it is the current one even if
    // the avatar was made earlier.
    contestantPlayer->SetName(Game::Player().PlayerName(), Settings::Instance()->playerContestantColor.name);
    contestantPlayer->ShowName(Steps::nameFade);
}

void TournamentDefault::ShowHomeTournament(bool rewardedButtons) const {
    const Handle<MenuHome> home = MenuHome::Instance();
    if (!home)
        return;
    home->Show();
    home->SetModeTournament(0);
    home->SetRewardedButtonsDisplay(rewardedButtons);
}

void TournamentDefault::MatchCompletedStart(ResultTypes, Callback<> callback) {
    callback.Invoke();
}

void TournamentDefault::DebugWinNextMatch() {
    // Follows the route of a played match: the bracket's screens go first, and once they are
    // hidden the podium is hidden too and the win is reported, which is how MatchCompletedEnd
    // finds the level after a real match.
    TaskSequence(this)
        .AddTaskCondition([](TaskCondition& step) { Steps::HideBracketScreens(step); })
        .AddTask([this] {
            SetVisual(false);
            MatchCompletedEnd(ResultTypes::Win);
        })
        .Start();
}

void TournamentDefault::DebugWinTournament() {
    // One short of the total, because the reported win adds the last one: with 4 matches this sets
    // 3, the win makes it 4, and the victory plays.
    matchCompleted = numberOfMatch - 1;
    DebugWinNextMatch();
}

void TournamentDefault::Check(const Checker& check) const {
    check.Between(numberOfMatch, 1, mostMatches);
    check.NotNegative(spawnOpponentEvery);
    check.Between(tournamentLayer, 0, 31);
    const int opponents = FieldSizeFor(numberOfMatch) - 1;
    if (pointTournament) {
        // The spots are read first, on the same object.
        const std::vector<PointTournament::PointByCount>& sets = pointTournament->pointByCounts;
        // Each size the field passes through needs its own set: 4 matches ask for 16, 8, 4 and 2.
        // A field of 1 needs none, since the last win leads to the victory.
        for (int left = numberOfMatch; left >= 1; --left) {
            const int size = FieldSizeFor(left);
            check.That(std::ranges::any_of(sets, [size](const auto& set) { return set.Count == size; }),
                       pointTournament, fmt::format("a set of spots for a field of {}", size));
        }
    }
    const Settings& settings = *Settings::Instance();
    if (static_cast<int>(settings.opponentContestantColors.size()) < opponents)
        RefuseShortList(Settings::filename, "opponentContestantColors", settings.opponentContestantColors.size(),
                        opponents);
    const std::string& names = settings.playerNames->Name();
    // The element's name holds a file and a key, split at the first dot: "a.b" means key b of file
    // a in the locale's folder.
    const std::size_t point = names.find('.');
    const Ref<Localization> localization = Assets::Load<Localization>(Localization::filename);
    const std::vector<Ref<Locale>>& locales = localization->Locales();
    // Each locale has its own list of names, so a list that is long enough in one language says
    // nothing about the others.
    for (int i = 0; i < static_cast<int>(locales.size()); ++i)
        if (const std::size_t count = settings.playerNames->Get(i).size(); static_cast<int>(count) < opponents)
            RefuseShortList(locales[i]->Folder() + "/" + names.substr(0, point), names.substr(point + 1), count,
                            opponents);
    // The sets of spots are only checked when the object is there; its absence is reported here.
    check.Required(pointTournament);
}

} // namespace topsix
