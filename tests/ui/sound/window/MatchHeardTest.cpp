// The computer match in the window, under Xvfb, heard through SDL2_mixer on SDL's disk audio
// driver (it writes the mix to a file in real time): the mixer opens, the announcer speaks
// from decoded samples, and the written mix is not silent.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ContentBootstrap.h"
#include "match/MatchManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/sdl/SdlMixerBackend.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SystemLeaks.h"
#include "platform/sdl/XvfbDisplay.h"
#include "scenes/HeadlessMatch.h"
#include "support/TestEngine.h"
#include "ui/AnnouncerScript.h"
#include "ui/GUIManager.h"

namespace kestrune {
namespace {

std::vector<float> ReadFloats(const std::string& path) {
    std::vector<float> out;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    float buf[4096];
    size_t n;
    while ((n = std::fread(buf, sizeof(float), std::size(buf), f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return out;
}

// The loudest half second of an interleaved stereo mix, as RMS.
double LoudestHalfSecond(const std::vector<float>& mix) {
    const size_t window = plat::SdlMixerBackend::kFrequency;  // half a second of two channels
    double best = 0.0;
    for (size_t at = 0; at + window <= mix.size(); at += window) {
        double sum = 0.0;
        for (size_t i = at; i < at + window; ++i) sum += static_cast<double>(mix[i]) * mix[i];
        best = std::max(best, std::sqrt(sum / static_cast<double>(window)));
    }
    return best;
}

TEST(MatchInTheWindow, IsHeardThroughTheMixer) {
    const auto& display = test::XvfbDisplay::Shared();
    if (!display.ok()) GTEST_SKIP() << "no X display: " << display.reason();
    test::TempDir dir;
    const std::string mixFile = dir.path + "/mix.raw";
    setenv("SDL_DISKAUDIOFILE", mixFile.c_str(), 1);

    bool announcerSpoke = false;
    {
        plat::EngineOptions eo;
        eo.headless = false;
        eo.dataDir = dir.path + "/data";
        eo.logToStderr = false;
        plat::Engine engine(std::move(eo));
        plat::SdlPlatformOptions so;
        so.window.width = 640;
        so.window.height = 360;
        so.window.vsync = false;
        so.restoreScreen = false;
        so.audioDriver = "disk";
        plat::Result<plat::SdlPlatform> installed = plat::SdlPlatform::Install(engine, so);
        ASSERT_TRUE(installed) << installed.error();
        plat::PinLoadedLibraries();
        ASSERT_NE(installed->mixer, nullptr) << "the mixer did not open on the disk driver";
        ASSERT_TRUE(installed->mixer->isOpen());

        ContentBootstrap::Ensure(engine);
        PrepareComputerMatch(engine, {});
        engine.RunFrame();
        ASSERT_TRUE(GUIManager::self && MatchManager::instance);
        GUIManager::self->StartAIVsAIGame();
        for (int frame = 0; frame < 240 && !announcerSpoke; ++frame) {
            engine.RunFrame();
            const AnnouncerScript* a = MatchManager::instance ? AnnouncerScript::Of(MatchManager::instance->announcerScript) : nullptr;
            const plat::AudioSource* voice = a ? a->audioSource.get() : nullptr;
            announcerSpoke = voice && voice->isPlaying() && voice->clip && !voice->clip->data().empty();
        }
        // Let the mixer write a second of what it plays (the disk driver writes in real time).
        const auto from = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - from < std::chrono::seconds(1)) engine.RunFrame();
    }  // the engine closes the mixer: the file is complete
    EXPECT_TRUE(announcerSpoke) << "the announcer's source never played a decoded clip";
    const std::vector<float> mix = ReadFloats(mixFile);
    ASSERT_GT(mix.size(), static_cast<size_t>(plat::SdlMixerBackend::kFrequency)) << "the mix file is nearly empty";
    EXPECT_GT(LoudestHalfSecond(mix), 0.02) << "the mix is silent";
}

}  // namespace
}  // namespace kestrune
