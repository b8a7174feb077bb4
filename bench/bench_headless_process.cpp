// The game's own program run headless, as a league script runs it: the whole process, start-up
// included, one child per iteration.
//
// BM_HeadlessOneFrame: `kestrune --headless --frames 1` (start, read the content, one frame,
// exit). Target: at most 30 ms.
// BM_HeadlessMatchesPeakMemory/K: `kestrune --headless --match aivsai --quarters 0 --matches K`,
// the child's peak resident memory. Target: K = 1000 at most 1.2 x K = 1 (the 1000 take a few
// minutes; --benchmark_filter picks one).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program with `args`, output to /dev/null; its peak resident memory in MB, or a
// negative number when it could not run or failed.
double Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = KESTRUNE_APP_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return -1.0;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_HeadlessOneFrame(benchmark::State& state) {
    double peak = 0.0;
    for (auto _ : state) {
        peak = Run({"--headless", "--frames", "1"});
        if (peak < 0.0) {
            state.SkipWithError("kestrune --headless --frames 1 failed");
            return;
        }
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_HeadlessOneFrame)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_HeadlessMatchesPeakMemory(benchmark::State& state) {
    const std::string matches = std::to_string(state.range(0));
    double peak = 0.0;
    for (auto _ : state) {
        peak = Run({"--headless", "--match", "aivsai", "--quarters", "0", "--matches", matches});
        if (peak < 0.0) {
            state.SkipWithError("the headless matches failed");
            return;
        }
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_HeadlessMatchesPeakMemory)->Arg(1)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
