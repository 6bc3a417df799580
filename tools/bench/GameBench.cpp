#include "app/GameRun.h"
#include "engine/render/Renderer.h"
#include "engine/render/scene/RenderScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "framework/core/events/EventBus.h"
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
#include "playtest/Arguments.h"
#include "playtest/Autoplay.h"
#include "playtest/Commands.h"
#include "playtest/Device.h"
#include "playtest/GameView.h"
#include "playtest/Paths.h"
#include "support/HeadlessRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

/// The game as a player meets it: launched, then a whole tutorial match played by taps and keys, a bracket, the shop
/// and a daily challenge; drawn in software, and kept running for sixty matches.
namespace topsix {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float longestLaunch = 20, longestMatch = 600, longestDailyChallenge = 300;
constexpr std::size_t drawEverySeconds = 2;
/// Longer than this, a frame shows as a stutter at 60 frames a second.
constexpr double smoothFrame = 0.016;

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

/// The game's own work in the frames that a benchmark watches, told apart from those that load or unload a scene,
/// and the most draw calls among frames drawn now and then on the way. The characters' poses that a drawn frame needs
/// are sampled for every watched frame: "posed" adds them.
class FrameLog {
public:
    /// While it lasts, each frame for which `watched` holds is counted. It ends before the game does.
    class Watching {
    public:
        Watching(FrameLog& log, HeadlessRun& run) : log(log), run(run) {}
        Watching(const Watching&) = delete;
        ~Watching() {
            run.timeFrame = {};
            log.renderer.reset();
            log.context.reset();
        }

    private:
        FrameLog& log;
        HeadlessRun& run;
    };
    [[nodiscard]] Watching Watch(HeadlessRun& run, std::function<bool()> watched) {
        lastScenes = Scenes();
        run.timeFrame = [this, watched = std::move(watched)](double seconds) {
            std::vector<const Scene*> scenes = Scenes();
            const bool loads = std::exchange(lastScenes, std::move(scenes)) != lastScenes;
            if (watched())
                Add(seconds, loads);
        };
        return {*this, run};
    }

    /// Times in milliseconds; "over16" counts frames of more than 16 ms of work, leaving out those that load or
    /// unload a scene, which "loads" counts.
    void Report(benchmark::State& state) const {
        state.counters["p50_ms"] = Percentile(frames, 0.5);
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.counters["max_ms"] = Percentile(frames, 1);
        state.counters["p99_posed_ms"] = Percentile(posedFrames, 0.99);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["over16"] = slow;
        state.counters["loads"] = loads;
        state.counters["calls"] = calls;
    }

private:
    static std::vector<const Scene*> Scenes() {
        std::vector<const Scene*> scenes;
        for (const auto& scene : PerRun<World>().Loaded())
            scenes.push_back(scene.get());
        return scenes;
    }

    void Add(double seconds, bool loading) {
        const Clock::time_point begin = Clock::now();
        PerRun<RenderScene>().onBeforeDraw.Invoke();
        frames.push_back(seconds);
        posedFrames.push_back(seconds + SecondsSince(begin));
        if (loading)
            ++loads;
        else if (seconds > smoothFrame)
            ++slow;
        // The frame before is drawn too, as the window draws every frame: a picture in a texture, such as a lens's
        // or a portrait's, is drawn again once it has been shown, and would otherwise count twice.
        const std::size_t sinceDrawn = frames.size() % (drawEverySeconds * HeadlessRun::framesPerSecond);
        if (sinceDrawn == 0 || sinceDrawn + 1 == drawEverySeconds * HeadlessRun::framesPerSecond) {
            if (!renderer) {
                context.emplace();
                renderer.emplace();
            }
            renderer->DrawToPicture();
            if (sinceDrawn == 0)
                calls = std::max(calls, renderer->GetCounts().drawCalls);
        }
    }

    std::vector<double> frames, posedFrames;
    std::vector<const Scene*> lastScenes;
    int loads = 0, slow = 0, calls = 0;
    std::optional<platform::OffscreenContext> context;
    std::optional<Renderer> renderer;
};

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
/// animators, cameras and layout, but neither drawing nor the wait for the next frame.
void RoundFrame(benchmark::State& state) {
    FrameLog log;
    for (auto _ : state) {
        try {
            NewGame game;
            const auto watching = log.Watch(game.device.Run(), InRound);
            const Clock::time_point begin = Clock::now();
            game.PlayTutorial();
            state.SetIterationTime(SecondsSince(begin));
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
    }
    log.Report(state);
}
BENCHMARK(RoundFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

/// Runs one line of a playtest script.
void Play(playtest::Device& device, std::string_view line) {
    const std::size_t space = line.find(' ');
    playtest::Arguments arguments(space == std::string_view::npos ? "" : line.substr(space + 1));
    playtest::RunCommand(line.substr(0, space), device, arguments);
}

/// Every frame of a whole bracket after the tutorial, from the tap on the ticket's Join to the next ticket: the field
/// filling, the face-offs, four matches won, the walk-offs, the victory and the prize.
void BracketFrame(benchmark::State& state) {
    FrameLog log;
    for (auto _ : state) {
        try {
            NewGame game;
            game.PlayTutorial();
            const auto watching = log.Watch(game.device.Run(), [] { return true; });
            const Clock::time_point begin = Clock::now();
            Play(game.device, "tap MenuTournamentTicket/Join");
            playtest::Autoplay(game.device, {.screen = "MenuTournamentTicket", .patience = 4 * longestMatch});
            state.SetIterationTime(SecondsSince(begin));
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
    }
    log.Report(state);
}
BENCHMARK(BracketFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

/// Every frame from the tap on the home's shop to the home again: both carousels paged by drag and by arrow, a video
/// cut short and one watched for coins, a random skin bought, a skin won by a video, and the studios' tab.
void ShopFrame(benchmark::State& state) {
    FrameLog log;
    for (auto _ : state) {
        try {
            NewGame game;
            const auto watching = log.Watch(game.device.Run(), [] { return true; });
            const Clock::time_point begin = Clock::now();
            for (const std::string_view line : {"tap MenuHome/Shop",
                                                "until MenuShop",
                                                "wait 2",
                                                "drag MenuShop/Skins/Carousel/View -300 0",
                                                "wait 0.5",
                                                "tap MenuShop/Skins/Carousel/Prev",
                                                "wait 0.5",
                                                "tap MenuShop/FreeMoney",
                                                "wait 1",
                                                "tap HouseAd/Close",
                                                "until MenuShop",
                                                "wait 1",
                                                "tap MenuShop/FreeMoney",
                                                "wait 4",
                                                "tap HouseAd/Close",
                                                "until MenuShop",
                                                "wait 2",
                                                "tap MenuShop/Random",
                                                "wait 1.5",
                                                "tap MenuShop/Skins/Carousel/Prev",
                                                "wait 0.5",
                                                "tap MenuShop/Skins/Carousel/Prev",
                                                "wait 0.5",
                                                "tap MenuShop/skin-astronaut",
                                                "wait 4",
                                                "tap HouseAd/Close",
                                                "until MenuShop",
                                                "wait 1",
                                                "tap MenuShop/StudiosTab",
                                                "wait 0.5",
                                                "drag MenuShop/Studios/Carousel/View -300 0",
                                                "wait 0.5",
                                                "tap MenuShop/Studios/Carousel/Next",
                                                "wait 0.5",
                                                "tap MenuShop/Back",
                                                "until MenuHome"})
                Play(game.device, line);
            state.SetIterationTime(SecondsSince(begin));
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
    }
    log.Report(state);
}
BENCHMARK(ShopFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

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
/// to its doors and on into the next: as `RoundFrame`, without drawing but now and then.
void DailyChallengeFrame(benchmark::State& state) {
    FrameLog log;
    for (auto _ : state) {
        try {
            NewGame game;
            Game::Instance()->playerSave->IncrementTournamentNum(1);
            Settings::Instance()->dailyChallengeData->LoadDailyChallengeAndPlayIntro(true);
            const auto watching = log.Watch(game.device.Run(), InDailyChallengeRoom);
            const Clock::time_point begin = Clock::now();
            playtest::Autoplay(game.device, {.screen = "MenuDailyChallengeWinner", .patience = longestDailyChallenge});
            state.SetIterationTime(SecondsSince(begin));
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
    }
    log.Report(state);
}
BENCHMARK(DailyChallengeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

/// The first ten seconds of the tutorial's rounds drawn every frame as the window draws them, in software where no GPU
/// is at hand: Mesa's llvmpipe through a surfaceless display, at playtest's 540 x 1170, smoothed as the window smooths
/// with "samples" 4. "fps" is how many such frames a second allows, each with the game's own work, the poses and
/// the drawing, read back so that the driver has finished it.
void DrawnRoundFrame(benchmark::State& state) {
    constexpr int drawnFrames = 10 * HeadlessRun::framesPerSecond;
    double seconds = 0;
    int frames = 0, calls = 0;
    for (auto _ : state) {
        try {
            NewGame game;
            platform::OffscreenContext context;
            Renderer renderer(static_cast<int>(state.range()));
            int drawn = 0;
            game.device.Run().timeFrame = [&](double work) {
                if (!InRound() || drawn == drawnFrames)
                    return;
                const Clock::time_point begin = Clock::now();
                benchmark::DoNotOptimize(renderer.DrawToPicture());
                seconds += work + SecondsSince(begin);
                calls = std::max(calls, renderer.GetCounts().drawCalls);
                ++drawn;
            };
            const Clock::time_point begin = Clock::now();
            game.PlayTutorial();
            state.SetIterationTime(SecondsSince(begin));
            game.device.Run().timeFrame = {};
            frames += drawn;
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
    }
    state.counters["fps"] = frames / seconds;
    state.counters["frames"] = frames;
    state.counters["calls"] = calls;
}
BENCHMARK(DrawnRoundFrame)
    ->ArgName("samples")
    ->Arg(4)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

/// What the game holds at the ticket between brackets, so that what the matches leave behind shows as growth.
/// "listeners" are those of the event bus and of the application's phases, input and pauses.
struct Census {
    int matches, objects, tweens, listeners;

    static Census Now() {
        Application& app = App();
        int listeners = PerRun<EventBus::EventBusHub>().ListenerCount() + app.onInput.Count() + app.onPause.Count() +
                        app.onResume.Count() + app.onQuit.Count();
        for (int phase = 0; phase <= static_cast<int>(FramePhase::Destruction); ++phase)
            listeners += app.On(static_cast<FramePhase>(phase)).Count();
        return {Game::Instance()->playerSave->SeriesNum(), Scenes::ObjectCount(), Tween::Count(), listeners};
    }
};

/// A field of /proc/self/status, in MB.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

/// A new player's game won bracket after bracket, without drawing, from the tutorial until sixty matches have ended:
/// the scene objects, tweens and event listeners at the ticket after the first four matches and after sixty, and
/// what the process holds resident at the end ("peak" is the most it held). Run it on its own, since drawing in the
/// same process loads the driver into it.
void SixtyMatches(benchmark::State& state) {
    std::optional<Census> early, late;
    for (auto _ : state) {
        try {
            NewGame game;
            const Clock::time_point begin = Clock::now();
            game.PlayTutorial();
            while (!late) {
                Play(game.device, "tap MenuTournamentTicket/Join");
                playtest::Autoplay(game.device, {.screen = "MenuTournamentTicket", .patience = 4 * longestMatch});
                const Census now = Census::Now();
                if (!early && now.matches >= 4)
                    early = now;
                if (now.matches >= 60)
                    late = now;
            }
            state.SetIterationTime(SecondsSince(begin));
            state.counters["rss_MB"] = StatusMegabytes("VmRSS");
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
    }
    state.counters["peak_MB"] = StatusMegabytes("VmHWM");
    for (const auto& [name, census] : {std::pair{"early", *early}, {"late", *late}}) {
        state.counters[fmt::format("{}Matches", name)] = census.matches;
        state.counters[fmt::format("{}Objects", name)] = census.objects;
        state.counters[fmt::format("{}Tweens", name)] = census.tweens;
        state.counters[fmt::format("{}Listeners", name)] = census.listeners;
    }
}
BENCHMARK(SixtyMatches)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
} // namespace topsix
