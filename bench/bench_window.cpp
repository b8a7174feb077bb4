// Frame time of the window test scene (field, six players, ball, text, button) drawn at
// 1920x1080 by the GL back end on Xvfb's software renderer (Mesa llvmpipe), present included,
// so later scenes can be compared with it.
#include <benchmark/benchmark.h>

#include "../tests/platform/sdl/TestScene.h"
#include "../tests/platform/sdl/XvfbDisplay.h"
#include "platform/core/Engine.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

using namespace kestrune;

void BM_WindowTestSceneFrame1080p(benchmark::State& state) {
    const auto& display = test::XvfbDisplay::Shared();
    if (!display.ok()) {
        state.SkipWithError(("no X display: " + display.reason()).c_str());
        return;
    }
    plat::EngineOptions eo;
    eo.logToStderr = false;
    eo.dataDir = "/tmp/kestrune-bench";
    plat::Engine engine(std::move(eo));
    plat::SdlPlatformOptions po;
    po.window.width = 1920;
    po.window.height = 1080;
    po.window.vsync = false;  // measure the drawing, not the display's refresh
    po.window.resizable = false;
    po.restoreScreen = false;
    po.sound = false;
    std::string error;
    auto platform = plat::SdlPlatform::Install(engine, po, error);
    if (!platform) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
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

}  // namespace
