/*
 * Stages the search for an opponent and the countdown after it, over a picture drawn by a cloned
 * camera. Showing makes the clone, writes both names and resets the panels; the two play calls
 * then run in turn, and the end of hiding stops both and destroys the clone. The roulette and its
 * ending are one sequence with times computed up front, kept in `sequence` so that a later call
 * can cut it short. The countdown itself is left to another component.
 */
#include "match/screens/intros/MenuRound1Searching.h"

#include "engine/assets/Checker.h"
#include "engine/render/scene/Camera.h"
#include "engine/text/Label.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/cameras/VorlaCamera.h"
#include "framework/core/extensions/Lists.h"
#include "framework/localization/elements/ElementKinds.h"
#include "framework/ui/widgets/RawImageCamera.h"
#include "match/cameras/CameraClone.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Settings.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/screens/intros/RoundCountdown.h"

namespace topsix {

namespace {

constexpr float panelFade = 0.5f;
constexpr float panelFadeOut = 0.3f;
/// The share of a step in which a random name fades in, and out again.
constexpr float flashShare = 0.1f;
/// The share of a step in which the actual name fades in.
constexpr float lastFadeShare = 0.4f;

// A missing contestant leaves the label as it was, both text and colour.
void SetName(Label& label, const ContestantData* contestant) {
    if (!contestant)
        return;
    label.color = contestant->contestantColor.ui;
    label.SetText(contestant->name);
}

} // namespace

void MenuRound1Searching::Check(const Checker& check) const {
    check.Required(rawImageCamera);
    check.Required(rawImageCanvasGroup);
    check.Required(playerNameText);
    check.Required(opponentNameText);
    check.Required(opponentNameCanvasGroup);
    check.Required(searchPlayerCanvasGroup);
    check.Required(countdownCanvasGroup);
    check.Required(countdown);
    check.Positive(searchingDuration);
    // Zero is allowed: the roulette then shows no random name and goes straight to the actual one.
    check.NotNegative(searchingNumberOfName);
    check.Between(renderLayer, 0, 31);
}

void MenuRound1Searching::OnShowStart() {
    Ui::OnShowStart();
    if (const Handle<VorlaCamera> vorla = VorlaCamera::Existing(); vorla && vorla->camera) {
        cameraClone = Utils::CameraClone::Create(*vorla->camera);
        topsix::Camera& camera = *cameraClone->Camera();
        rawImageCamera->SetCamera(&camera);
        // The clone draws the avatars' layer alone, and its transparent background lets the veil
        // show around them.
        camera.cullingMask = LayerMask::Only(renderLayer);
        camera.backgroundColor = Color(0, 0, 0, 0);
    }
    const Handle<Matches::MatchManager> manager = Matches::MatchManager::Existing();
    if (const Matches::Match* match = manager ? manager->CurrentMatch() : nullptr) {
        SetName(*playerNameText, match->PlayerContestantData().get());
        SetName(*opponentNameText, match->OpponentContestantData().get());
    }
    // A roulette stopped midway may have left the name faded or shrunk, so both are put back.
    opponentNameCanvasGroup->alpha = 1;
    opponentNameCanvasGroup->GetObject()->SetLocalScale(1.f);
    searchPlayerCanvasGroup->alpha = 0;
    countdownCanvasGroup->alpha = 0;
    // The picture fades in by its own tween, apart from the screen's groups. Hiding gives it back
    // to them, so that it leaves together with the rest.
    rawImageCanvasGroup->ignoreParentGroups = true;
    rawImageTween.Kill();
    rawImageTween = TweenAlpha(rawImageCanvasGroup, 1, panelFade).From(0).SetUnscaled();
}

void MenuRound1Searching::OnHideStart() {
    Ui::OnHideStart();
    rawImageTween.Kill();
    rawImageCanvasGroup->ignoreParentGroups = false;
}

void MenuRound1Searching::OnHideEnd() {
    Ui::OnHideEnd();
    sequence.Kill();
    countdown->Stop();
    // The image lets go of the camera before the clone that carries it is destroyed.
    rawImageCamera->SetCamera(nullptr);
    if (cameraClone)
        cameraClone->GetObject()->Destroy();
    cameraClone = {};
}

void MenuRound1Searching::SetOpponentName(std::string name) {
    opponentNameText->SetText(std::move(name));
}

void MenuRound1Searching::PlaySearchOpponent(Callback<> callback) {
    sequence.Kill();
    countdown->Stop();
    // By default a step lasts 3 / 5 = 0.6 s and a flash 0.06 s. The floor of 1 keeps a count of
    // zero from dividing by zero.
    const float step = searchingDuration / static_cast<float>(std::max(1, searchingNumberOfName));
    const float flash = step * flashShare;
    TweenAlpha(searchPlayerCanvasGroup, 1, panelFade).From(0).SetUnscaled();

    std::vector<std::string> candidates;
    if (const Ref<ElementListString>& names = Settings::Instance()->playerNames)
        candidates = names->GetCurrent();
    Shuffle(candidates);
    // Read before the roulette overwrites the label, as the fallback when no match gives an
    // opponent.
    std::string actual = opponentNameText->Text();
    const Handle<Matches::MatchManager> manager = Matches::MatchManager::Existing();
    if (const Matches::Match* match = manager ? manager->CurrentMatch() : nullptr)
        if (const auto& opponent = match->OpponentContestantData())
            actual = opponent->name;

    const Handle<SceneObject> name = opponentNameCanvasGroup->GetObject();
    opponentNameCanvasGroup->alpha = 0;
    name->SetLocalScale(0.f);
    const Sequence steps(this);
    // Without names of the locale the roulette settles at once.
    const int count = candidates.empty() ? 0 : searchingNumberOfName;
    // By default the names start at 0, 0.6, 1.2, 1.8 and 2.4 s, each fading out in the last 0.06 s
    // of its step. The index wraps, so with three candidates the fourth step shows the first name
    // again. Each callback holds its own copy of the text, as the list is gone by the time it
    // runs.
    for (int i = 0; i < count; ++i) {
        const float at = step * static_cast<float>(i);
        steps.InsertCallback(at,
                             [this, name = candidates[std::size_t(i) % candidates.size()]] { SetOpponentName(name); });
        steps.Insert(at, TweenAlpha(opponentNameCanvasGroup, 1, flash));
        steps.Insert(at, TweenScale(name, 1.f, step).From(0).SetEase(namePopCurve));
        steps.Insert(at + step - flash, TweenAlpha(opponentNameCanvasGroup, 0, flash));
    }
    // The actual name starts where the random ones end, by default at 5 * 0.6 = 3 s, and pops
    // until 3.6 s, so its step comes on top of `searchingDuration`. It has no fade-out and stays.
    const float last = step * static_cast<float>(count);
    steps.InsertCallback(last, [this, actual] { SetOpponentName(actual); });
    steps.Insert(last, TweenAlpha(opponentNameCanvasGroup, 1, step * lastFadeShare));
    steps.Insert(last, TweenScale(name, 1.f, step).From(0).SetEase(namePopCurveLast));
    // The panel fades only after the whole sequence, so by default the caller hears back about 3.6
    // + 0.3 = 3.9 s after the start.
    steps.OnComplete([this, callback = std::move(callback)]() mutable {
        TweenAlpha(searchPlayerCanvasGroup, 0, panelFadeOut).SetUnscaled().OnComplete([this, callback]() mutable {
            callback.InvokeOnce();
        });
    });
    steps.SetUnscaled();
    sequence = steps;
}

// Takes over from a roulette that may still run: its sequence is killed and the panels are swapped
// at once, without a fade.
void MenuRound1Searching::PlayCountdown(Callback<> callback) {
    sequence.Kill();
    searchPlayerCanvasGroup->alpha = 0;
    countdownCanvasGroup->alpha = 1;
    countdown->Play([callback = std::move(callback)]() mutable { callback.InvokeOnce(); });
}

} // namespace topsix
