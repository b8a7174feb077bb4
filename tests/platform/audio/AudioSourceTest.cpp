/*
 * Checks how a source starts, restarts, loops, falls silent and passes its volume on. Calls on a
 * source go through the engine's AudioSystem to the current back end, which hands out the voices;
 * the tests look at both ends, the source's isPlaying and the back end's own record. Every test
 * that plays a clip first runs a frame after creating the source. Durations are measured on the
 * real clock from a time read before Play, with checks placed shortly before and after the
 * expected end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

class Audio : public ::testing::Test {
protected:
    AudioSource* MakeSource(const char* name = "speaker") {
        return t->CreateObject(name)->AddComponent<AudioSource>();
    }
    // Runs frames until `seconds` of real time have passed since `from`.
    void RunUntil(double from, double seconds) {
        while (t->time.realTime() - from < seconds - 1e-9) t->RunFrame();
    }
    // New for each test, so voice numbers and the record of starts begin afresh.
    test::TestEngine t;
};

TEST_F(Audio, ANullClipPlaysForItsLengthOnTheRealClock) {
    // With scale 0 game time stands still, yet the clip must still end after its 2 real seconds.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        test::TestEngine e;
        e->time.timeScale = scale;
        AudioSource* source = e->CreateObject("speaker")->AddComponent<AudioSource>();
        source->clip = AudioClip::OfLength("whistle", 2.0);
        e->RunFrame();
        const double start = e->time.realTime();
        source->Play();
        // Same as the fixture's RunUntil, but for the local engine. The 1e-9 keeps rounding in the
        // summed frame times from costing an extra frame.
        auto runUntil = [&](double s) {
            while (e->time.realTime() - start < s - 1e-9) e->RunFrame();
        };
        runUntil(1.9);
        EXPECT_TRUE(source->isPlaying());
        runUntil(2.1);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(Audio, TheClipKnowsItsLength) {
    // The length is samples over rate, 88200 / 44100 = 2 seconds; the count is per channel, so two
    // channels do not halve it.
    auto clip = AudioClip::Create("crowd", 88200, 44100, 2);
    EXPECT_EQ(clip->name, "crowd");
    EXPECT_EQ(clip->samples(), 88200);
    EXPECT_DOUBLE_EQ(clip->length(), 2.0);
    // Decoded data holds the values of both channels: 4800 / 2 = 2400 samples, and 2400 / 48000 =
    // 0.05 seconds.
    AudioClip decoded("beep", std::vector<float>(4800, 0.0f), 48000, 2);
    EXPECT_EQ(decoded.samples(), 2400);
    EXPECT_DOUBLE_EQ(decoded.length(), 0.05);
    // A rate of zero must give length 0, not a division by zero.
    EXPECT_DOUBLE_EQ(AudioClip::Create("broken", 100, 0)->length(), 0.0);
}

TEST_F(Audio, VolumeIsClampedAndReachesThePlayingVoice) {
    struct Case {
        float in, out;
    };
    AudioSource* source = MakeSource();
    source->clip = AudioClip::OfLength("music", 10.0);
    t->RunFrame();
    source->Play();
    // The cast to a reference throws if another back end is installed, so the test fails instead
    // of reading the wrong object.
    auto& backend = dynamic_cast<NullAudioBackend&>(t->Use<AudioSystem>().backend());
    // NaN is listed because it compares false with both limits, so a clamp has to handle it on
    // purpose; it must come out as silence.
    for (Case c : {Case{0.25f, 0.25f}, Case{-0.5f, 0.0f}, Case{1.7f, 1.0f}, Case{1.0f, 1.0f},
                   Case{std::nanf(""), 0.0f}}) {
        source->SetVolume(c.in);
        EXPECT_EQ(source->volume(), c.out) << c.in;
        // Voice 1 is the first one this engine's back end hands out, the one started by the Play
        // above.
        EXPECT_EQ(backend.VolumeOf(1), c.out) << c.in;
    }
}

TEST_F(Audio, PlayStopAndRestart) {
    AudioSource* source = MakeSource();
    t->RunFrame();
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "no clip, nothing to play";

    source->clip = AudioClip::OfLength("line", 1.0);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    const double start = t->time.realTime();
    source->Play();
    RunUntil(start, 0.5);
    source->Play();  // from the beginning again
    // The restart at 0.5 moves the end from 1.0 to 1.5: at 1.25 the first start would already be
    // over, and by 1.55 the second is too.
    RunUntil(start, 1.25);
    EXPECT_TRUE(source->isPlaying());
    RunUntil(start, 1.55);
    EXPECT_FALSE(source->isPlaying());

    source->clip = AudioClip::OfLength("silence", 0.0);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, ALoopPlaysOnUntilLoopingEndsWithThePassItIsIn) {
    AudioSource* source = MakeSource();
    source->clip = AudioClip::OfLength("crowd", 1.0);
    source->SetLoop(true);
    t->RunFrame();
    const double start = t->time.realTime();
    source->Play();
    RunUntil(start, 3.5);
    EXPECT_TRUE(source->isPlaying());
    // Looping ends at 3.5, inside the fourth pass, which runs from 3.0 to 4.0. The sound therefore
    // still plays at 3.9 and is gone at 4.1.
    source->SetLoop(false);
    RunUntil(start, 3.9);
    EXPECT_TRUE(source->isPlaying());
    RunUntil(start, 4.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, HidingOrDestroyingTheObjectStopsTheSound) {
    AudioSource* a = MakeSource("a");
    AudioSource* b = MakeSource("b");
    a->clip = b->clip = AudioClip::OfLength("music", 60.0);
    t->RunFrame();
    a->Play();
    b->Play();
    auto& backend = dynamic_cast<NullAudioBackend&>(t->Use<AudioSystem>().backend());
    EXPECT_EQ(backend.playingCount(), 2);

    a->object()->SetActive(false);
    EXPECT_FALSE(a->isPlaying());
    a->Play();
    EXPECT_FALSE(a->isPlaying()) << "a hidden source stays silent";
    t->Destroy(b->object());
    // The destroyed source's voice is counted only after this frame, while hiding a source is
    // checked at once.
    t->RunFrame();
    EXPECT_EQ(backend.playingCount(), 0);
}

TEST_F(Audio, TheNullBackEndRecordsEachClipStartedWithItsSourceAndGameTime) {
    AudioSource* announcer = MakeSource("Announcer");
    AudioSource* crowd = MakeSource("QBAudio");
    announcer->clip = AudioClip::OfLength("touchdown_2", 2.0);
    crowd->clip = AudioClip::OfLength("crowdCheer_1", 4.0);
    t->RunFrame();
    for (int i = 0; i < 30; ++i) t->RunFrame();
    const double first = t->time.time(), firstReal = t->time.realTime();
    ASSERT_GT(first, 0.0);
    announcer->Play();
    crowd->Play();
    // Half speed makes game time and real time drift apart, so a start stamped from the wrong
    // clock would show in the second time.
    t->time.timeScale = 0.5f;
    for (int i = 0; i < 30; ++i) t->RunFrame();
    const double second = t->time.time(), secondReal = t->time.realTime();
    announcer->Play();  // a restart is another start
    crowd->clip = AudioClip::OfLength("silent", 0.0);
    crowd->Play();      // cannot sound: not recorded
    announcer->object()->SetActive(false);
    announcer->Play();  // hidden: not started
    const auto& backend = dynamic_cast<NullAudioBackend&>(t->Use<AudioSystem>().backend());
    const std::vector<NullAudioBackend::Started>& got = backend.started();
    // Two first starts and one restart; the zero-length clip and the hidden source add nothing.
    ASSERT_EQ(got.size(), 3u);
    const struct {
        double time;
        const char* source;
        const char* clip;
    } want[] = {{first, "Announcer", "touchdown_2"}, {first, "QBAudio", "crowdCheer_1"},
                {second, "Announcer", "touchdown_2"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(got[i].time, want[i].time) << i;
        EXPECT_EQ(got[i].source, want[i].source) << i;
        EXPECT_EQ(got[i].clip, want[i].clip) << i;
    }
    EXPECT_NEAR(second - first, 0.5 * (secondReal - firstReal), 1e-9) << "game time, not the real clock";
}

// A back end that only records, standing in for a mixing one.
struct RecordingBackend : AudioBackend {
    // Belongs to the test, which still reads it after the back end itself has been handed to the
    // AudioSystem.
    std::vector<std::string>* calls;
    explicit RecordingBackend(std::vector<std::string>* c) : calls(c) {}
    VoiceId Play(const AudioClip& clip, float volume, bool loop, std::string_view) override {
        // Cutting to three characters truncates, it does not round: 0.25 becomes "0.250000" and
        // then "0.2".
        calls->push_back("play " + clip.name + " " + std::to_string(volume).substr(0, 3) +
                         (loop ? " loop" : ""));
        // A fixed, recognizable number, so the recorded calls show that the source passes back the
        // voice it was given.
        return 7;
    }
    void Stop(VoiceId v) override { calls->push_back("stop " + std::to_string(v)); }
    bool IsPlaying(VoiceId v) const override { return v == 7; }
    void SetVolume(VoiceId v, float volume) override {
        calls->push_back("volume " + std::to_string(v) + " " + std::to_string(volume).substr(0, 3));
    }
    void SetLoop(VoiceId v, bool loop) override {
        calls->push_back("loop " + std::to_string(v) + (loop ? " on" : " off"));
    }
};

TEST_F(Audio, AnotherBackEndTakesOverAndSilencesTheOldOne) {
    AudioSource* source = MakeSource();
    source->clip = AudioClip::OfLength("anthem", 30.0);
    t->RunFrame();
    source->Play();
    std::vector<std::string> calls;
    t->Use<AudioSystem>().SetBackend(std::make_unique<RecordingBackend>(&calls));
    EXPECT_FALSE(source->isPlaying()) << "voices of the old back end are gone";

    // No voice exists at this point, so the change reaches the new back end only as the volume of
    // the next Play.
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->SetVolume(0.25f);
    source->SetLoop(true);
    source->object()->SetActive(false);
    // The whole list is compared, so an extra call or a different order fails as well. Hiding the
    // object must appear as the final stop.
    EXPECT_EQ(calls, (std::vector<std::string>{"play anthem 0.5", "volume 7 0.2", "loop 7 on",
                                               "stop 7"}));
}

}  // namespace
