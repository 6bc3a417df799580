/*
 * Times three kinds of work on the same row of rooms: building the navigation mesh, frames in
 * which 50 agents walk, and one checked capsule movement. `BuildRooms` makes the level for all
 * three, and its room count sets how much there is to build or walk through.
 */
#include "support/HeadlessRun.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "framework/core/physics/PhysicsExtensions.h"

#include <benchmark/benchmark.h>

namespace topsix {
namespace {

/// Rooms of 16 by 20 in a row along z, each with three doorways in its far wall, of which the middle one is open.
SceneObject* BuildRooms(HeadlessRun& run, int count) {
    SceneObject* level = run.Build("components: [NavigationSurface]");
    // The four wall pieces stand at x -7.5, -2.5, 2.5 and 7.5 and are 2.5 wide, which leaves gaps
    // of 2.5 around -5, 0 and 5. Obstacles fill the outer two. Rooms are 20 apart and 20 deep, so
    // their floors meet.
    for (int room = 0; room < count; ++room)
        run.Build(R"yaml(
components: [BoxCollider: {size: [16, 1, 20], center: [0, -0.5, 0]}]
children:
  - {repeat: 4, position: [$(i * 5 - 7.5), 1.5, 9], components: [BoxCollider: {size: [2.5, 3, 0.5]}]}
  - {each: [-5, 5], position: [$item, 1.5, 9], components: [NavigationObstacle: {size: [2.5, 3, 0.5]}]}
)yaml",
                  level)
            ->SetPosition({0, 0, 20 * room});
    return level;
}

void BuildNavigationMesh(benchmark::State& state) {
    HeadlessRun run;
    auto& surface = *BuildRooms(run, static_cast<int>(state.range()))->GetComponent<NavigationSurface>();
    for (auto _ : state)
        surface.Build();
}
BENCHMARK(BuildNavigationMesh)->ArgName("rooms")->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

/// They go back and forth through the doorway, each turning round as soon as it arrives.
void FrameWith50WalkingAgents(benchmark::State& state) {
    HeadlessRun run;
    BuildRooms(run, 6);
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        agents.push_back(run.Build("components: [NavigationAgent]")->GetComponent<NavigationAgent>());
        // Ten columns and five rows: `i / 10` is an integer division, so z runs from 0 to 4.
        agents.back()->GetObject()->SetPosition({i % 10 - 4.5f, 0, i / 10});
    }
    int walks = 0;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i)
            if (agents[i]->RemainingDistance() == 0) {
                // The wall is at z 9. Agent 23 starts at (-1.5, 0, 2), walks to z 16 in the second
                // room and then back to 2.
                agents[i]->SetDestination(
                    {i % 10 - 4.5f, 0, i / 10 + (agents[i]->GetObject()->Position().z < 9 ? 14 : 0)});
                ++walks;
            }
        run.Frames();
    }
    state.counters["walks"] = walks;
}
// `walks` is a plain total, so it can be compared between runs only because the number of
// iterations is fixed.
BENCHMARK(FrameWith50WalkingAgents)->Iterations(3600)->Unit(benchmark::kMicrosecond);

void CapsuleStepAmong16Bodies(benchmark::State& state) {
    HeadlessRun run;
    BuildRooms(run, 1);
    const auto capsules = run.Build("children: [{repeat: 16, position: [$(i * 1.1), 0, 0], components: "
                                    "[CapsuleCollider: {center: [0, 1, 0]}]}]")
                              ->GetComponentsInChildren<CapsuleCollider>();
    for (auto _ : state) {
        // Starts from zero again each time, so that every iteration checks the same step.
        Vec3 position(0);
        benchmark::DoNotOptimize(
            PhysicsExtensions::CapsuleValidateMovement(position, noRotation, {0.4f, 0, 0.1f}, *capsules[0]));
    }
}
BENCHMARK(CapsuleStepAmong16Bodies)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace topsix
