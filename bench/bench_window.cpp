// Frame time at 1920x1080 on Xvfb's software renderer (Mesa llvmpipe), present included: the
// window test scene (field, six players, ball, text, button), and a match of the Game scene in
// its stadium (22 players, sidelines, crowd, HUD), clear by day and in rain at night. The match
// variants also report what the frame costs: building the draw list and the GL drawing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "../tests/platform/sdl/TestScene.h"
#include "../tests/platform/sdl/XvfbDisplay.h"
#include "data/ContentBootstrap.h"
#include "data/PersistentData.h"
#include "match/MatchManager.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "scenes/GameScene.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

using namespace kestrune;

// A fixed 1080p window without vsync (the drawing is measured, not the display's refresh), no
// stored screen size and no sound.
plat::SdlPlatformOptions WindowOptions1080p() {
    plat::SdlPlatformOptions po;
    po.window.width = 1920;
    po.window.height = 1080;
    po.window.vsync = false;
    po.window.resizable = false;
    po.restoreScreen = false;
    po.sound = false;
    return po;
}

// False, with the benchmark skipped, when no X display can be had.
bool HaveDisplay(benchmark::State& state) {
    const auto& display = test::XvfbDisplay::Shared();
    if (display.ok()) return true;
    state.SkipWithError(("no X display: " + display.reason()).c_str());
    return false;
}

plat::EngineOptions EngineOptions(uint64_t seed) {
    plat::EngineOptions eo;
    eo.logToStderr = false;
    eo.dataDir = "/tmp/kestrune-bench";
    eo.seed = seed;
    return eo;
}

// The 1080p window on `engine`; nothing, with the benchmark skipped, when it cannot open.
std::optional<plat::SdlPlatform> OpenWindow(benchmark::State& state, plat::Engine& engine) {
    auto platform = plat::SdlPlatform::Install(engine, WindowOptions1080p());
    if (platform) return std::move(platform).value();
    state.SkipWithError(("no window: " + platform.error()).c_str());
    return std::nullopt;
}

void BM_WindowTestSceneFrame1080p(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    plat::Engine engine(EngineOptions(0));
    auto platform = OpenWindow(state, engine);
    if (!platform) return;
    engine.RegisterScene("Window Test", test::BuildTestScene);
    engine.LoadScene("Window Test");
    engine.RunFrames(5);  // uploads and first-use shader work out of the way
    for (auto _ : state) engine.RunFrame();
    const auto& stats = platform->renderer->stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WindowTestSceneFrame1080p)->Unit(benchmark::kMillisecond)->UseRealTime();

// A computer-against-computer match in the window: state.range(0) is the time of day, range(1)
// the weather. The match plays on while frames are timed, so the frames are a match's frames.
void BM_MatchFrame1080p(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    plat::Engine engine(EngineOptions(3));
    auto platform = OpenWindow(state, engine);
    if (!platform) return;
    ContentBootstrap::Ensure(engine);
    auto* record = engine.CreateObject("PersistentData")->AddComponent<PersistentData>();
    record->quickMatchType = QuickMatchType::AIVsAI;
    record->timeOfDay = static_cast<int>(state.range(0));
    record->weather = static_cast<int>(state.range(1));
    RegisterGameScene(engine);
    engine.LoadScene(kGameScene);
    engine.RunFrame();
    if (MatchManager* mm = MatchManager::instance.get()) mm->StartAIVsAIGame();
    engine.RunFrames(120);
    auto& rs = engine.Use<plat::RenderSystem>();
    double listSeconds = 0.0;
    for (auto _ : state) {
        engine.RunFrame();
        state.PauseTiming();
        const auto t0 = std::chrono::steady_clock::now();
        rs.BuildDrawList();
        listSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.ResumeTiming();
    }
    const auto& stats = platform->renderer->stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["meshes"] = static_cast<double>(rs.lastFrame().meshes.size());
    state.counters["draw_list_ms"] = listSeconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchFrame1080p)->Args({0, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
