#pragma once
// The headless back end: nothing is heard, but a voice reads as playing for its clip's length
// (for ever while looping), measured on the engine's real clock, so waits on sounds behave as
// in a window, also while the game's time scale is 0.
#include <unordered_map>

#include "platform/audio/AudioBackend.h"

namespace kestrune::plat {

class Time;

class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(const Time& time);

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;

    // Voices still sounding.
    int playingCount() const;
    float VolumeOf(VoiceId voice) const;

private:
    struct Voice {
        double start = 0.0;
        double length = 0.0;
        double end = 0.0;   // when not looping
        float volume = 1.0f;
        bool loop = false;
    };
    const Voice* Find(VoiceId voice) const;
    void Prune();

    const Time* time_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace kestrune::plat
