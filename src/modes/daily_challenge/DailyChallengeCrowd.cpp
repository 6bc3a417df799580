/*
 * Fills the first room with the player and the opponents, one to each start point. The points are
 * shuffled, the player takes one near their average, and the opponents take the rest with shuffled
 * names, colours and, for a part of them, special skins. Everyone is copied from the same template
 * and joins the list of those playing, the player first. The lists are only added to, so this is
 * meant to run once for each loaded level.
 */
#include "framework/core/extensions/Lists.h"
#include "framework/localization/elements/ElementKinds.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Settings.h"
#include "meta/collections/skins/Skin.h"
#include "meta/collections/skins/SkinManager.h"
#include "modes/daily_challenge/Contestant.h"
#include "modes/daily_challenge/DailyChallenge.h"
#include "modes/daily_challenge/Room.h"

namespace topsix {
namespace {

float LengthSquared(Vec3 offset) {
    return glm::dot(offset, offset);
}

/// The player starts within this distance of the middle of the first room.
constexpr float playerNearMiddle = 3;
/// The share of the crowd that wears special skins.
constexpr Range specialShare{0.3f, 0.4f};

} // namespace

void DailyChallenge::PlaceCrowd() {
    std::vector<Vec3> points = rooms.at(0)->Points();
    Shuffle(points);
    Vec3 middle(0);
    for (const Vec3& point : points)
        middle += point;
    if (!points.empty())
        middle /= static_cast<float>(points.size());
    std::vector<int> nearMiddle;
    // Compares squared lengths to spare the square root. The player's point is drawn from this
    // list, so the first room needs a start point less than 3 units from the average.
    for (int i = 0; i < std::ssize(points); ++i)
        if (LengthSquared(points[static_cast<std::size_t>(i)] - middle) < playerNearMiddle * playerNearMiddle)
            nearMiddle.push_back(i);

    const auto place = [this](Vec3 position, std::shared_ptr<ContestantData> data) {
        DailyChallenges::Contestant& made =
            *defaultContestant->GetObject()->Copy(GetObject())->GetComponent<DailyChallenges::Contestant>();
        made.GetObject()->SetPosition(position);
        made.GetObject()->SetRotation(noRotation);
        made.GetObject()->SetActive(true);
        made.SetFromContestantData(std::move(data));
        made.SetLayer(renderLayerRoomEnabled);
        contestantPlayings.push_back(&made);
        return Handle<DailyChallenges::Contestant>(&made);
    };

    const int playerPoint = RandomItem(nearMiddle);
    contestantPlayer = place(points[static_cast<std::size_t>(playerPoint)], ContestantData::CreatePlayerContestant());
    // Taken out so that no opponent stands on the player's spot. The erasure shifts the later
    // points, so the indexes in nearMiddle are no longer valid.
    points.erase(points.begin() + playerPoint);

    const Settings& settings = *Settings::Instance();
    std::vector<std::string> names = settings.playerNames->GetCurrent();
    std::vector<ContestantColor> colors = settings.opponentContestantColors;
    const Handle<SkinManager> skinManager = SkinManager::Existing();
    std::vector<Ref<Skin>> specials =
        skinManager && skinManager->GetSkinLibrary() ? skinManager->GetSpecials() : std::vector<Ref<Skin>>();
    Shuffle(names);
    Shuffle(colors);
    Shuffle(specials);
    CountToPickFrom(names);
    CountToPickFrom(colors);

    const int remaining = static_cast<int>(points.size());
    std::vector<int> order(static_cast<std::size_t>(remaining));
    for (int i = 0; i < remaining; ++i)
        order[static_cast<std::size_t>(i)] = i;
    Shuffle(order);
    // Cutting the shuffled indexes short leaves a random set without repeats: 20 opponents and a
    // share of 0.35 keep 7 of them.
    order.resize(static_cast<std::size_t>(
        std::clamp(RoundToInt(specialShare.Random() * static_cast<float>(remaining)), 0, remaining)));

    // Names, colours and skins wrap round when they run out. The skin follows the opponent's
    // index, so with five specials the opponents 2 and 7, if both were drawn, wear the same one.
    for (int i = 0; i < remaining; ++i) {
        const bool special = !specials.empty() && std::ranges::find(order, i) != order.end();
        const std::string skinId = special ? specials[static_cast<std::size_t>(i) % specials.size()]->guid : "";
        contestantOpponents.push_back(place(
            points[static_cast<std::size_t>(i)],
            ContestantData::CreateOpponentContestant(names.at(static_cast<std::size_t>(i) % names.size()),
                                                     colors.at(static_cast<std::size_t>(i) % colors.size()), skinId)));
    }
}

} // namespace topsix
