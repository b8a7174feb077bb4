// A whole season of the season mode without a window, from week 1 to its end: every week's
// games simulated as the home screen's simulate choice does, the standings, the bracket, and
// one flush of the slot per week. BM_SimulatedSeason keeps the stored settings in memory (the
// season's own work); BM_SimulatedSeasonOnDisk writes them to a data folder as the game does.
// Target: at most 50 ms per season.
//
// BM_WatchedSeason plays the user's game of every week as a headless computer match (3-minute
// quarters) and folds it in. Target: the whole season takes at most 5% more than its matches
// (the "overhead_pct" counter).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "scenes/HeadlessSeason.h"
#include "season/FranchiseManager.h"

namespace {

using namespace kestrune;

// The team that plays through to the final on these seeds, so every round is decided.
constexpr int kTeam = 13;

std::string TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kestrune-bench-XXXXXX").string();
    return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

void SimulatedSeasons(benchmark::State& state, bool onDisk) {
    const std::string dir = onDisk ? TempFolder() : std::string();
    HeadlessSeasonOptions o;
    o.team = kTeam;
    o.seed = 1;
    o.dataDir = dir;
    o.persistent = onDisk;
    HeadlessSeason run(o);
    if (!run.Open().ok()) state.SkipWithError("the slot did not open");
    int weeks = 0;
    for (auto _ : state) {
        run.manager().CreateNewSeason();
        (void)run.manager().Init();
        weeks += run.DecideWeeks(0);
    }
    state.counters["weeks_per_season"] = benchmark::Counter(weeks, benchmark::Counter::kAvgIterations);
    if (!dir.empty()) std::filesystem::remove_all(dir);
}

void BM_SimulatedSeason(benchmark::State& state) { SimulatedSeasons(state, false); }
void BM_SimulatedSeasonOnDisk(benchmark::State& state) { SimulatedSeasons(state, true); }

void BM_WatchedSeason(benchmark::State& state) {
    const std::string dir = TempFolder();
    double total = 0.0, matches = 0.0;
    int seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        HeadlessSeasonOptions o;
        o.team = kTeam;
        o.seed = static_cast<uint64_t>(seed++);
        o.dataDir = dir;
        o.watch = true;
        HeadlessSeason run(o);
        if (!run.Open().ok()) state.SkipWithError("the slot did not open");
        run.engine().settings.SetInt("s1-Quarters", 0);
        (void)run.manager().Init();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        run.DecideWeeks(0);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        matches += run.matchWallSeconds();
    }
    state.counters["matches_s"] = benchmark::Counter(matches, benchmark::Counter::kAvgIterations);
    state.counters["overhead_pct"] = matches > 0.0 ? 100.0 * (total - matches) / matches : 0.0;
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_SimulatedSeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulatedSeasonOnDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WatchedSeason)->Unit(benchmark::kMillisecond)->Iterations(3);
