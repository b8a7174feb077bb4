#pragma once
// The headless back end: nothing is heard, but a voice reads as playing for its clip's length
// (for ever while looping), measured on the engine's real clock, so waits on sounds behave as
// in a window, also while the game's time scale is 0. It keeps a record of the clips started,
// so a headless run can tell what would have been heard.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace kestrune::plat {

class Time;

class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(const Time& time);

    // A clip started: when (game time), by which source, which clip.
    struct Started {
        double time = 0.0;
        std::string source;
        std::string clip;
    };

    VoiceId Play(const AudioClip& clip, float volume, bool loop, std::string_view source) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;

    // Voices still sounding.
    int playingCount() const;
    float VolumeOf(VoiceId voice) const;
    // Every clip started, in order (clips that cannot sound, of no length, are not).
    const std::vector<Started>& started() const { return started_; }
    // Off: no record is kept (a run that writes no sound log need not grow one).
    bool recordStarted = true;

private:
    struct Voice {
        VoiceId id = 0;
        double start = 0.0;
        double length = 0.0;
        double end = 0.0;   // when not looping
        float volume = 1.0f;
        bool loop = false;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    void Prune();

    const Time* time_;
    // A few dozen at most, and a list that keeps its capacity allocates nothing per clip.
    static constexpr size_t kVoiceRoom = 128;
    std::vector<Voice> voices_;
    VoiceId next_ = 1;
    std::vector<Started> started_;
};

}  // namespace kestrune::plat
