// Frame cost of a headless scene of 1000 objects that each have a step callback.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

struct Mover : kestrune::plat::Component {
    float speed = 1.0f;
    void OnStep() override {
        auto* o = object();
        // Scaled by the step's time, so speed is in units per second: at 1.0, a 0.02 s step adds
        // 0.02 to z.
        o->localPosition.z += speed * engine().time.deltaTime();
    }
};

void BM_HeadlessFrame1000Steppers(benchmark::State& state) {
    kestrune::plat::EngineOptions opts;
    opts.logToStderr = false;
    opts.dataDir = "/tmp/kestrune-bench";
    kestrune::plat::Engine engine(std::move(opts));
    engine.RegisterScene("Bench", [](kestrune::plat::Engine& e) {
        for (int i = 0; i < 1000; ++i) e.CreateObject("mover")->AddComponent<Mover>();
    });
    engine.LoadScene("Bench");
    // Run before timing starts, so creation and starts stay out of the measured frames.
    engine.RunFrame();
    // Six 1/60 s frames hold five 0.02 s steps, so some iterations call no OnStep and the result
    // is an average.
    for (auto _ : state) engine.RunFrame();
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrame1000Steppers);

}  // namespace
