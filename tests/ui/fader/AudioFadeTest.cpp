// The volume fader: a fixed step per frame, in from the start, stopping just past maxVol, and
// the source's 0..1 clamp keeping a fade-out (or a fade-in to 1) active for ever.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "support/TestEngine.h"
#include "ui/AudioFadeScript.h"

namespace kestrune {
namespace {

struct Fader {
    explicit Fader(float startVolume, float maxVol) {
        plat::Object* o = engine->CreateObject("Crowd");
        source = o->AddComponent<plat::AudioSource>();
        source->SetVolume(startVolume);
        fader = o->AddComponent<AudioFadeScript>();
        fader->aud = source;
        fader->maxVol = maxVol;
    }
    test::TestEngine engine;
    plat::AudioSource* source = nullptr;
    AudioFadeScript* fader = nullptr;
};

TEST(AudioFade, FadesInFromTheStartAndStopsOnTheStepPastMaxVol) {
    const struct {
        float start, maxVol;
        int framesToStop;  // -1: never stops
        float endVolume;
    } cases[] = {
        {0.0f, 0.502f, 126, 0.504f},  // 125 steps reach 0.5, not yet above
        {0.3f, 0.31f, 3, 0.312f},
        {0.6f, 0.5f, 1, 0.604f},     // already above: one step, then idle
        {0.0f, 1.0f, -1, 1.0f},      // clamped at 1, never above
        {0.9f, 2.0f, -1, 1.0f},
    };
    for (const auto& c : cases) {
        Fader f(c.start, c.maxVol);
        int frames = 0;
        do {
            f.engine->RunFrame();
            ++frames;
        } while (f.fader->fadeDir != 0 && frames < 400);
        EXPECT_EQ(frames, c.framesToStop < 0 ? 400 : c.framesToStop) << c.start << " " << c.maxVol;
        EXPECT_NEAR(f.source->volume(), c.endVolume, 1e-4f) << c.start << " " << c.maxVol;
        if (c.start <= c.maxVol) {
            EXPECT_LE(f.source->volume(), c.maxVol + AudioFadeScript::kStep + 1e-5f);
        }
        f.engine->RunFrames(10);
        EXPECT_NEAR(f.source->volume(), c.endVolume, 1e-4f) << "idle or held at the clamp";
    }
}

TEST(AudioFade, AFullFadeTakesTwoHundredFiftyFramesWhateverTheFrameTime) {
    Fader f(0.0f, 2.0f);
    f.engine->time.timeScale = 0.0f;  // the step is per frame, not per second of game time
    f.engine->RunFrames(125);
    EXPECT_NEAR(f.source->volume(), 0.5f, 1e-4f);
    f.engine->time.timeScale = 1.0f;
    f.engine->RunFrames(125);
    EXPECT_NEAR(f.source->volume(), 1.0f, 1e-4f);
}

TEST(AudioFade, FadeOutStaysActiveAtZeroUntilFadeIn) {
    Fader f(0.02f, 0.5f);
    f.engine->RunFrame();  // started: fading in
    f.fader->FadeOut();
    f.engine->RunFrames(300);
    EXPECT_EQ(f.source->volume(), 0.0f);
    EXPECT_EQ(f.fader->fadeDir, -1);
    EXPECT_TRUE(f.fader->OnEvent("FadeIn", 0));
    f.engine->RunFrames(2);
    EXPECT_NEAR(f.source->volume(), 0.008f, 1e-5f);
    EXPECT_EQ(f.fader->fadeDir, 1);
}

TEST(AudioFade, DirectionSwitchesAtOnceInTheMiddleOfAFade) {
    Fader f(0.2f, 0.9f);
    f.engine->RunFrames(10);
    EXPECT_NEAR(f.source->volume(), 0.24f, 1e-5f);
    EXPECT_TRUE(f.fader->OnEvent("FadeOut", 0));
    f.engine->RunFrames(5);
    EXPECT_NEAR(f.source->volume(), 0.22f, 1e-5f);
    f.fader->FadeIn();
    f.engine->RunFrame();
    EXPECT_NEAR(f.source->volume(), 0.224f, 1e-5f);
    EXPECT_FALSE(f.fader->OnEvent("Fade", 0));
}

TEST(AudioFade, WithoutASourceNothingHappens) {
    test::TestEngine engine;
    auto* fader = engine->CreateObject("Lonely")->AddComponent<AudioFadeScript>();
    engine->RunFrames(3);
    EXPECT_EQ(fader->fadeDir, 1);
}

}  // namespace
}  // namespace kestrune
