// The SDL2_mixer back end on SDL's dummy audio driver, which plays to nothing in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/sdl/SdlMixerBackend.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

using Clock = std::chrono::steady_clock;

// A quiet 440 Hz sine with the same sample in each channel, interleaved frame by frame. For 0.5 s
// at 44100 Hz in stereo that is 22050 frames and 44100 floats.
std::shared_ptr<AudioClip> Tone(double seconds, int frequency, int channels) {
    const auto frames = static_cast<size_t>(seconds * frequency);
    std::vector<float> data(frames * channels);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[i * channels + c] =
                0.2f * static_cast<float>(std::sin(i * 2.0 * 3.14159265 * 440.0 / frequency));
    return std::make_shared<AudioClip>("tone", std::move(data), frequency, channels);
}

// A 16-bit PCM WAV file.
std::string Wav(double seconds, int frequency, int channels) {
    // A frame is one 2-byte sample per channel. For 0.25 s at 8000 Hz mono: 2000 frames, 4000 data
    // bytes, and 4044 bytes in all with the 44-byte header.
    const auto frames = static_cast<uint32_t>(seconds * frequency);
    const uint32_t dataBytes = frames * channels * 2;
    std::string out;
    // WAV numbers are little-endian; shifting them out byte by byte gives that order on any host.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    // The format chunk is 16 bytes long: format 1 (PCM), channels, frame rate, bytes per second,
    // bytes per frame, bits per sample. The two byte counts must agree with the 2-byte samples
    // written below.
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(frequency));
    u32(static_cast<uint32_t>(frequency * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out += "data";
    u32(dataBytes);
    // A sawtooth that climbs from 0 to 49 * 300 = 14700 and starts over every 50 samples, well
    // inside the 16-bit range.
    for (uint32_t i = 0; i < frames * channels; ++i) u16(static_cast<uint16_t>((i % 50) * 300));
    return out;
}

class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the dummy driver there is nothing to test, so the tests are skipped rather than
        // failed.
        if (Status opened = mixer.Open("dummy"); !opened) GTEST_SKIP() << opened.error();
    }
    SdlMixerBackend mixer;
};

// Polls until `voice` stops; returns the seconds it sounded after `start`.
double SecondsUntilSilent(const SdlMixerBackend& mixer, VoiceId voice, Clock::time_point start,
                          double limit) {
    // The limit keeps a voice that never stops from hanging the test: the value returned is then
    // above `limit`, and the caller's upper bound fails. Polling every 5 ms makes the result
    // slightly long, never short.
    while (mixer.IsPlaying(voice)) {
        if (std::chrono::duration<double>(Clock::now() - start).count() > limit) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST_F(Mixer, ClipReadsPlayingForItsLengthThenNot) {
    test::TestEngine t;
    auto& audio = t->Use<AudioSystem>();
    // The audio system takes ownership of its back end, so this test opens one of its own instead
    // of handing over the fixture's member.
    auto owned = std::make_unique<SdlMixerBackend>();
    const Status opened = owned->Open("dummy");
    ASSERT_TRUE(opened) << opened.error();
    audio.SetBackend(std::move(owned));
    Object* o = t->CreateObject("speaker");
    auto* source = o->AddComponent<AudioSource>();
    source->clip = Tone(0.6, 44100, 2);
    t->RunFrame();

    // Taken before Play, so the measured time includes the start-up and cannot come out shorter
    // than the time the source read as playing.
    const auto start = Clock::now();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(source->isPlaying()) << "half way through a 0.6 s clip";
    while (source->isPlaying() && Clock::now() - start < std::chrono::seconds(3))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double sounded = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_GT(sounded, 0.55);
    EXPECT_LT(sounded, 1.2);
}

TEST_F(Mixer, ClipsOfAnyRateAndLayoutLastTheirLength) {
    struct Case {
        int frequency, channels;
    };
    const Case cases[] = {{44100, 2}, {22050, 1}, {48000, 1}, {11025, 2}};
    // Play is given a reference to the clip, so this vector keeps each clip alive while its voice
    // sounds.
    std::vector<std::shared_ptr<AudioClip>> clips;
    std::vector<VoiceId> voices;
    // One start serves all four voices. The later ones begin a little after it and read slightly
    // long, which the loose upper bound of 1.1 s for a 0.5 s clip allows for.
    const auto start = Clock::now();
    for (const Case& c : cases) {
        clips.push_back(Tone(0.5, c.frequency, c.channels));
        voices.push_back(mixer.Play(*clips.back(), 0.5f, false, "test"));
        ASSERT_NE(voices.back(), kNoVoice);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    for (size_t i = 0; i < voices.size(); ++i)
        EXPECT_TRUE(mixer.IsPlaying(voices[i]))
            << cases[i].frequency << " Hz, " << cases[i].channels << " ch";
    for (size_t i = 0; i < voices.size(); ++i) {
        const double sounded = SecondsUntilSilent(mixer, voices[i], start, 3.0);
        EXPECT_LT(sounded, 1.1) << cases[i].frequency << " Hz, " << cases[i].channels << " ch";
        EXPECT_FALSE(mixer.IsPlaying(voices[i]));
    }
}

TEST_F(Mixer, StopEndsAtOnceAndLoopingStopsAtTheEndOfItsPass) {
    auto clip = Tone(0.3, 44100, 2);
    const VoiceId once = mixer.Play(*clip, 1.0f, false, "test");
    // Taken after the first Play and just before the looping one, because only the looping voice
    // is timed.
    const auto start = Clock::now();
    const VoiceId looped = mixer.Play(*clip, 1.0f, true, "test");
    mixer.Stop(once);
    EXPECT_FALSE(mixer.IsPlaying(once));
    mixer.Stop(once);  // again: nothing happens

    // At 450 ms the 0.3 s clip is in the middle of its second pass. Turning looping off there must
    // let that pass finish, at about 0.6 s, which is where the bounds below come from.
    std::this_thread::sleep_for(std::chrono::milliseconds(450));
    EXPECT_TRUE(mixer.IsPlaying(looped)) << "a looping clip goes on past its length";
    mixer.SetLoop(looped, false);
    EXPECT_TRUE(mixer.IsPlaying(looped)) << "the second pass plays out";
    const double sounded = SecondsUntilSilent(mixer, looped, start, 3.0);
    EXPECT_GT(sounded, 0.55);
    EXPECT_LT(sounded, 1.0);
}

TEST_F(Mixer, EverySourceGetsAChannelOfItsOwn) {
    // Long enough that the first voices still sound when a loaded machine stalls the test.
    auto clip = Tone(8.0, 44100, 2);
    std::vector<VoiceId> voices;
    // SDL2_mixer starts with 8 channels, so 40 voices at once need more to be allocated. None may
    // be refused or take the channel of an earlier one.
    for (int i = 0; i < 40; ++i) voices.push_back(mixer.Play(*clip, 0.1f, false, "test"));
    for (VoiceId v : voices) EXPECT_TRUE(mixer.IsPlaying(v));
    EXPECT_GE(mixer.channelCount(), 40);
    mixer.SetVolume(voices[3], 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(voices[3])) << "silent is still playing";
}

TEST_F(Mixer, ClipWithoutSamplesKeepsTime) {
    // This clip has a length but no samples, so its voice must end by the clock and not by running
    // out of data.
    auto clip = AudioClip::OfLength("silence", 0.3);
    const auto start = Clock::now();
    const VoiceId v = mixer.Play(*clip, 1.0f, false, "test");
    ASSERT_NE(v, kNoVoice);
    EXPECT_TRUE(mixer.IsPlaying(v));
    const double sounded = SecondsUntilSilent(mixer, v, start, 2.0);
    EXPECT_GT(sounded, 0.28);
    EXPECT_LT(sounded, 0.8);
    // A clip of zero length gets no voice at all, so callers must be ready for kNoVoice.
    EXPECT_EQ(mixer.Play(*AudioClip::OfLength("empty", 0.0), 1.0f, false, "test"), kNoVoice);
}

TEST_F(Mixer, DecodesWavAndRefusesWhatIsNotSound) {
    auto decoded = mixer.Decode(Wav(0.25, 8000, 1), "crowd");
    ASSERT_TRUE(decoded) << decoded.error();
    const std::shared_ptr<AudioClip>& clip = *decoded;
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "crowd");
    EXPECT_NEAR(clip->length(), 0.25, 0.01);
    // The 8000 Hz mono input comes out in stereo at the back end's own rate, while its length in
    // seconds stays the same.
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), SdlMixerBackend::kFrequency);

    const std::string wav = Wav(0.25, 8000, 1);
    // Three kinds of bad input: no known header, a WAV cut off right after the format chunk's
    // length field (12 + 8 = 20 bytes), and no bytes at all. Each must give an error text, not an
    // empty clip.
    for (std::string bad : {std::string("not a sound at all"), wav.substr(0, 20), std::string()}) {
        auto refused = mixer.Decode(bad, "bad");
        EXPECT_FALSE(refused) << bad.size() << " bytes";
        EXPECT_FALSE(refused.error().empty());
    }
    // The list depends on how SDL2_mixer was built, so a library lacking one of these formats
    // fails here.
    const auto decoders = mixer.Decoders();
    for (const char* want : {"WAVE", "OGG", "MP3"})
        EXPECT_NE(std::find(decoders.begin(), decoders.end(), want), decoders.end()) << want;
}

}  // namespace
