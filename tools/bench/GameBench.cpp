#include "app/GameRun.h"
#include "engine/render/Renderer.h"
#include "engine/render/scene/RenderScene.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/Round.h"
#include "match/saves/PlayerSave.h"
#include "modes/daily_challenge/DailyChallenge.h"
#include "modes/daily_challenge/DailyChallengeData.h"
#include "platform/OffscreenContext.h"
#include "platform/desktop/FramePacer.h"
#include "playtest/Autoplay.h"
#include "playtest/Device.h"
#include "playtest/GameView.h"
#include "playtest/Paths.h"
#include "support/HeadlessRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

/// The game as a player meets it: launched, then a whole tutorial match played by taps and keys, and a daily
/// challenge.
namespace topsix {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float longestLaunch = 20, longestMatch = 600, longestDailyChallenge = 300;
constexpr std::size_t drawEverySeconds = 2;

double SecondsSince(Clock::time_point begin) {
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

/// As playtest's `until` has it.
bool TakesInput(const char* screen) {
    const SceneObject* shown = playtest::FindScreen(screen);
    return shown && !playtest::IsInTransition(*shown) && playtest::IsInputFree();
}

/// The share of them that lie at or below the result, in milliseconds.
double Percentile(std::vector<double> seconds, double share) {
    if (seconds.empty())
        return 0;
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(seconds.size()))) - 1;
    std::nth_element(seconds.begin(), seconds.begin() + std::max<std::ptrdiff_t>(rank, 0), seconds.end());
    return seconds[std::max<std::ptrdiff_t>(rank, 0)] * 1000;
}

/// The spread of the frames' work, and of the same with the poses sampled, in milliseconds.
void ReportFrames(benchmark::State& state, const std::vector<double>& frames, const std::vector<double>& posed) {
    state.counters["p50_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["max_ms"] = Percentile(frames, 1);
    state.counters["p99_posed_ms"] = Percentile(posed, 0.99);
    state.counters["frames"] = static_cast<double>(frames.size());
}

/// From making the application to the home screen shown and free for a tap, through the splash and the whole
/// start-up of a new player. Frames are paced at 60 a second as the window paces them, but nothing is drawn: "seconds"
/// is what the player waits, "work" the part of it that the game itself spends, and "start" the part before the first
/// frame.
void LaunchToHome(benchmark::State& state) {
    double work = 0, start = 0, worst = 0, frames = 0;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        HeadlessRun run;
        run.Game().Start();
        start += SecondsSince(begin);
        work += SecondsSince(begin);
        platform::FramePacer pacer;
        for (; !TakesInput("MenuHome"); ++frames) {
            if (SecondsSince(begin) > longestLaunch)
                return state.SkipWithError("the home screen never took input");
            const float seconds = pacer.WaitForFrame();
            run.Host().utcNow += std::llround(static_cast<double>(seconds) * platform::ticksPerSecond);
            const Clock::time_point frame = Clock::now();
            run.Game().Frame(seconds);
            const double took = SecondsSince(frame);
            work += took;
            worst = std::max(worst, took);
        }
        state.SetIterationTime(SecondsSince(begin));
    }
    // Each launch's average, but the worst frame of them all.
    state.counters["work"] = {work, benchmark::Counter::kAvgIterations};
    state.counters["start"] = {start, benchmark::Counter::kAvgIterations};
    state.counters["frames"] = {frames, benchmark::Counter::kAvgIterations};
    state.counters["worstFrame_ms"] = worst * 1000;
}
BENCHMARK(LaunchToHome)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

/// A new player's game, on the home screen. It starts at playtest's default size.
struct NewGame {
    playtest::ErrorWatch errors;
    playtest::Device device{{.scene = GameRun::firstScene}, errors};

    NewGame() { playtest::Autoplay(device, {.screen = "MenuHome", .patience = longestLaunch}); }

    /// From the tap on Play to the ticket, and on into another match should it be lost.
    void PlayTutorial() { playtest::Autoplay(device, {.screen = "MenuTournamentTicket", .patience = longestMatch}); }
};

/// Whether the frame that just ended belongs to a round: from its intro to the end of its outro.
bool InRound() {
    const Handle<Matches::MatchManager> manager = Matches::MatchManager::Existing();
    const Matches::Match* match = manager ? manager->CurrentMatch() : nullptr;
    const Matches::Round* round = match ? match->Round() : nullptr;
    return round && round->State() != Matches::RoundStates::NotStarted;
}

/// The game's own work in each frame of the tutorial's rounds, played as a player would: input, updates, tweens,
/// animators, cameras and layout, but neither drawing nor the wait for the next frame. A drawn frame also samples the
/// skeletons' poses on the way to the GPU: "posed" adds that to each frame.
void RoundFrame(benchmark::State& state) {
    std::vector<double> frames, posed;
    for (auto _ : state) {
        try {
            NewGame game;
            game.device.Run().timeFrame = [&](double seconds) {
                if (!InRound())
                    return;
                const Clock::time_point begin = Clock::now();
                PerRun<RenderScene>().onBeforeDraw.Invoke();
                frames.push_back(seconds);
                posed.push_back(seconds + SecondsSince(begin));
            };
            const Clock::time_point begin = Clock::now();
            game.PlayTutorial();
            state.SetIterationTime(SecondsSince(begin));
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
    }
    ReportFrames(state, frames, posed);
}
BENCHMARK(RoundFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

/// A whole tutorial match without drawing, from the tap on Play to the ticket: "speed" is game seconds for each wall
/// second, with the player's own looking and tapping; "gameSpeed" counts only the game's frames.
void TutorialMatch(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0, frameSeconds = 0;
    for (auto _ : state) {
        try {
            NewGame game;
            int frames = 0;
            game.device.Run().timeFrame = [&](double seconds) {
                ++frames;
                frameSeconds += seconds;
            };
            const Clock::time_point begin = Clock::now();
            game.PlayTutorial();
            const double wall = SecondsSince(begin);
            state.SetIterationTime(wall);
            wallSeconds += wall;
            gameSeconds += static_cast<double>(frames) / HeadlessRun::framesPerSecond;
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
    }
    state.counters["gameSeconds"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["speed"] = gameSeconds / wallSeconds;
    state.counters["gameSpeed"] = gameSeconds / frameSeconds;
}
BENCHMARK(TutorialMatch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

/// Whether the frame that just ended belongs to the daily challenge's rooms, from the first question on.
bool InDailyChallengeRoom() {
    const Handle<DailyChallenge> level = DailyChallenge::Instance();
    return level && level->stateMachine && level->stateMachine->State() == DailyChallenge::States::Game;
}

/// The game's own work in each frame of a daily challenge won room after room, the crowd of the first room walking
/// to its doors and on into the next: as `RoundFrame`, without drawing. "calls" are the most draw calls of a frame
/// among those drawn every two seconds at playtest's default size.
void DailyChallengeFrame(benchmark::State& state) {
    std::vector<double> frames, posed;
    double calls = 0;
    for (auto _ : state) {
        try {
            NewGame game;
            Game::Instance()->playerSave->IncrementTournamentNum(1);
            Settings::Instance()->dailyChallengeData->LoadDailyChallengeAndPlayIntro(true);
            std::optional<platform::OffscreenContext> context;
            std::optional<Renderer> renderer;
            game.device.Run().timeFrame = [&](double seconds) {
                if (!InDailyChallengeRoom())
                    return;
                const Clock::time_point begin = Clock::now();
                PerRun<RenderScene>().onBeforeDraw.Invoke();
                frames.push_back(seconds);
                posed.push_back(seconds + SecondsSince(begin));
                // Now and then, walking to the doors, through them and into the next room.
                if (frames.size() % (drawEverySeconds * HeadlessRun::framesPerSecond) == 0) {
                    if (!renderer) {
                        context.emplace();
                        renderer.emplace();
                    }
                    renderer->DrawToPicture();
                    calls = std::max(calls, static_cast<double>(renderer->GetCounts().drawCalls));
                }
            };
            const Clock::time_point begin = Clock::now();
            playtest::Autoplay(game.device, {.screen = "MenuDailyChallengeWinner", .patience = longestDailyChallenge});
            state.SetIterationTime(SecondsSince(begin));
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
    }
    ReportFrames(state, frames, posed);
    state.counters["calls"] = calls;
}
BENCHMARK(DailyChallengeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace
} // namespace topsix
