#include "engine/assets/Json.h"
#include "framework/core/saves/SaveData.h"
#include "support/HeadlessRun.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace topsix {

struct BenchSave : SaveData<BenchSave> {
    struct Entry {
        std::string name = "contestant";
        int score = 1234;
        float share = 0.37f;
        bool owned = true;

        REFLECT(Entry, void, FIELDS(name, score, share, owned))
    };

    std::vector<Entry> entries{34};

    REFLECT(BenchSave, SaveData, FIELDS(entries))
};

namespace {

/// How long `Save` of a 2 KB record holds its caller, when each step on the disk takes so many milliseconds more.
void SaveRecord(benchmark::State& state) {
    const std::chrono::milliseconds delay(state.range(0));
    HeadlessRun run("", [delay](platform::HeadlessHost& host) {
        host.DataFiles().beforeStep = [delay](auto, auto) { std::this_thread::sleep_for(delay); };
    });
    AddTypes<BenchSave>();
    const Ref<BenchSave> record = BenchSave::Create("Bench");
    for (auto _ : state)
        record->Save();
    state.counters["bytes"] = static_cast<double>(ToJson(*record).size());
}
BENCHMARK(SaveRecord)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace topsix
