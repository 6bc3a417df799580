/*
 * Runs one answer door from its hidden start to its opening. Initialize colours it by its answer
 * index and builds the points in front of it, Pop shows it, and Select and Unselect follow the
 * player's choice. Contestants are tied to the door by the points they hold, not by where they
 * stand, and ResolveOpening gathers those holders once and uses that list for everything that
 * follows. Initialize has to come first, since the others rely on the colour and the points it
 * sets.
 */
#include "modes/daily_challenge/Door.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/text/Label.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "framework/core/extensions/Lists.h"
#include "framework/core/extensions/Objects.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "match/placement/PointGeneratorRectangleArea.h"
#include "modes/daily_challenge/Contestant.h"
#include "modes/daily_challenge/DailyChallengeCameras.h"
#include "modes/daily_challenge/DoorPunishment.h"
#include "modes/daily_challenge/Room.h"

namespace topsix {
namespace {

/// How far to the side the door camera stands when the door opens.
constexpr float cameraSide = 4;
// Half as long as the pop below, so the sign is fully opaque while it is still growing.
constexpr float wrongDoorFade = 0.25f;
constexpr float wrongDoorPop = 0.5f;
constexpr float wallDrop = 0.25f;
constexpr float pastFade = 0.5f;
// Letters and selection marks start at three times their size and shrink into place.
constexpr float popScaleFrom = 3;
constexpr float unselectScaleFrom = 0.5f;
/// The longest wait before each of the good door's crowd jumps.
constexpr float jumpDelay = 1;

} // namespace

// Leaves the door closed, grey and without a visible letter or floor until Pop. The owner is kept
// by handle for its lights.
void Door::Initialize(int index, Room& owner) {
    answerIndex = index;
    room = &owner;
    if (navMeshObstacle)
        navMeshObstacle->GetObject()->SetActive(true);
    if (wrongDoorCanvasGroup)
        wrongDoorCanvasGroup->GetObject()->SetActive(false);

    const DailyChallenge& level = *DailyChallenge::Instance();
    // Each index needs a colour in the level's list; at() refuses one outside it instead of
    // reading past the end.
    answerColor = level.answerColors.at(static_cast<std::size_t>(index));
    if (letterText)
        letterText->SetText(level.LetterAtIndex(index));

    if (letterCanvasGroup) {
        letterCanvasGroup->alpha = 0;
        letterCanvasGroup->GetObject()->SetLocalScale(0.f);
    }
    if (areaCanvasGroup)
        areaCanvasGroup->alpha = 0;
    for (const Handle<MeshRenderer>& part : renderers)
        part->SetColor(defaultDoorColor);

    if (areaRectangle)
        areaRectangle->color = answerColor.buttonFront;
    if (ellipseColor)
        ellipseColor->color = answerColor.buttonFront;
    if (letterText)
        letterText->color = answerColor.buttonLabel;
    if (selectedImage) {
        selectedImage->color = answerColor.buttonLabel.WithAlpha(0);
        selectedImage->GetObject()->SetLocalScale(1.f);
    }

    // Clearing destroys the old points, so no contestant may still hold one when this runs. Each
    // point is allocated on its own, so pointers to it stay valid while the list grows.
    contestantPoints.clear();
    if (pointGeneratorRectangleArea) {
        pointGeneratorRectangleArea->Initialize();
        for (const Vec3& place : pointGeneratorRectangleArea->WorldPositionPoint())
            contestantPoints.push_back(std::make_unique<ContestantPoint>(place, this));
    }

    // The punishment is optional and sits on the same object; a door without one simply opens.
    doorPunishment = GetComponent<DoorPunishment>();
    if (doorPunishment)
        doorPunishment->OnInitialize();
}

// The fades take half the duration, so the letter is opaque while its scale still settles. OutBack
// runs past its target, so the letter dips a little below full size before it rests at 1.
void Door::Pop(float duration) {
    if (letterCanvasGroup) {
        TweenAlpha(letterCanvasGroup, 1, duration / 2);
        TweenScale(letterCanvasGroup->GetObject(), 1.f, duration).From(popScaleFrom).SetEase(Ease::OutBack);
    }
    if (areaCanvasGroup)
        TweenAlpha(areaCanvasGroup, 1, duration / 2);
    const Color from = defaultDoorColor;
    const Color to = answerColor.buttonFront;
    // The door's parts go evenly from the default colour to the answer's: a channel going from 0.5
    // to 0.9 is at 0.7 halfway through.
    Tween::Float(this, 0, 1, duration, [this, from, to](float t) {
        for (const Handle<MeshRenderer>& part : renderers)
            if (part)
                part->SetColor(LerpUnclamped(from, to, t));
    }).SetEase(Ease::Linear);
}

// A repeated call is ignored, as it would otherwise start the mark again from three times its
// size.
void Door::Select(float duration) {
    if (selected)
        return;
    selected = true;
    if (letterText)
        TweenAlpha(Handle<Graphic>(letterText.Get()), 0, duration / 2);
    if (selectedImage) {
        TweenAlpha(Handle<Graphic>(selectedImage.Get()), 1, duration / 2);
        TweenScale(selectedImage->GetObject(), 1.f, duration).From(popScaleFrom).SetEase(Ease::OutBack);
    }
}

// The reverse of Select, and ignored unless the door is selected. The letter grows back from half
// size while the mark fades out.
void Door::Unselect(float duration) {
    if (!selected)
        return;
    selected = false;
    if (letterText) {
        TweenAlpha(Handle<Graphic>(letterText.Get()), 1, duration / 2);
        TweenScale(letterText->GetObject(), 1.f, duration / 2).From(unselectScaleFrom).SetEase(Ease::OutSine);
    }
    if (selectedImage)
        TweenAlpha(Handle<Graphic>(selectedImage.Get()), 0, duration / 2);
}

// Picks at random among the empty points, or among those not held by the player when none is
// empty. With three points all taken, one of them by the player, the choice is between the other
// two. Returns null if the door has no points or the player holds the only one. The point is not
// reserved here: the caller has to set the contestant on it.
Door::ContestantPoint* Door::GetFreePoint() {
    std::vector<ContestantPoint*> free;
    std::vector<ContestantPoint*> open;
    const Handle<DailyChallenge> level = DailyChallenge::Instance();
    const DailyChallenges::Contestant* player = level ? level->ContestantPlayer().Get() : nullptr;
    for (const auto& point : contestantPoints) {
        if (!point->Contestant())
            free.push_back(point.get());
        // The player's place is never handed to someone else: that would put the player out for a right answer.
        if (!player || point->Contestant().Get() != player)
            open.push_back(point.get());
    }
    if (!free.empty())
        return RandomItem(free);
    return open.empty() ? nullptr : RandomItem(open);
}

// Rebuilt from the points, so a contestant still walking towards a point already counts as in
// front of the door.
void Door::UpdateContestantsFrontOf() {
    contestantsFrontOf.clear();
    for (const auto& point : contestantPoints)
        if (point->Contestant())
            contestantsFrontOf.push_back(point->Contestant());
}

void Door::ResolveOpening() {
    if (cameraDoor) {
        // The first door puts the camera at +4 and the third at -4; the middle one takes either
        // side by chance.
        const bool right = answerIndex == 0 || (answerIndex == 1 && Random::Global().Value() <= 0.5f);
        cameraDoor->SetFollowOffsetX(right ? cameraSide : -cameraSide);
    }

    // Taken before anything opens. The delayed steps below read this same list, so the crowd that
    // is judged is the one present at the opening.
    UpdateContestantsFrontOf();
    const Handle<DailyChallenge> level = DailyChallenge::Instance();
    const Handle<DailyChallenges::Contestant> player =
        level ? level->ContestantPlayer() : Handle<DailyChallenges::Contestant>();
    playerIsFrontOff = player && std::ranges::find(contestantsFrontOf, player) != contestantsFrontOf.end();

    if (doorAnimator)
        doorAnimator->SetTrigger("Open");

    if (isGoodDoor) {
        if (navMeshObstacle)
            navMeshObstacle->GetObject()->SetActive(false);
        // The wall is flattened in height and then switched off on the good door alone; a wrong
        // door keeps its wall.
        if (wrongDoorWall)
            TweenScale(wrongDoorWall, Vec3(1, 0, 1), wallDrop).OnComplete([this] {
                if (wrongDoorWall)
                    wrongDoorWall->SetActive(false);
            });
        Tween::DelayedCall(this, openingDuration, [this] {
            if (winnerParticleSystem)
                winnerParticleSystem->Play();
            // The handles are tested again because a contestant may have gone during the delay.
            for (const Handle<DailyChallenges::Contestant>& contestant : contestantsFrontOf)
                if (contestant)
                    contestant->HappyJump(jumpDelay);
        });
        if (playerIsFrontOff)
            VibrationManager::Instance()->HapticSuccess();
        static constexpr const char* triggers[] = {"DoorA", "DoorB", "DoorC"};
        // The clamp keeps the lookup inside the three names: an index still at -1 would give
        // DoorA.
        if (room && room->animatorLights)
            room->animatorLights->SetTrigger(triggers[std::clamp(answerIndex, 0, 2)]);
        return;
    }

    // Initialize switched this sign off, so it is switched on again before its tweens start from
    // zero.
    if (wrongDoorCanvasGroup) {
        wrongDoorCanvasGroup->GetObject()->SetActive(true);
        TweenAlpha(wrongDoorCanvasGroup, 1, wrongDoorFade).From(0);
        TweenScale(wrongDoorCanvasGroup->GetObject(), 1.f, wrongDoorPop).From(0).SetEase(Ease::OutBack);
    }
    // The punishment hears of the opening twice, at once and again after openingDuration, with the
    // crowd passed both times.
    if (doorPunishment)
        doorPunishment->OnDoorOpenStart(contestantsFrontOf);
    Tween::DelayedCall(this, openingDuration, [this] {
        if (doorPunishment)
            doorPunishment->OnDoorOpenEnd(contestantsFrontOf);
    });
    if (playerIsFrontOff)
        VibrationManager::Instance()->HapticFailure();
}

// Fades the letter and the floor only; the door's own parts keep their colour.
void Door::SetPast() {
    if (letterCanvasGroup)
        TweenAlpha(letterCanvasGroup, 0, pastFade);
    if (areaCanvasGroup)
        TweenAlpha(areaCanvasGroup, 0, pastFade);
}

void Door::SetLayer(int layer) {
    // The free function is named with its namespace because this method's own name hides it.
    for (const Handle<SceneObject>& visual : visualObjects)
        if (visual)
            topsix::SetLayer(*visual, layer, true);
}

// Zero is accepted and means the consequence follows the opening without a delay.
void Door::Check(const Checker& check) const {
    check.NotNegative(openingDuration);
}

} // namespace topsix
