#pragma once
// Where sound goes. Each source plays on a voice of its own; the back end starts, stops and
// adjusts voices and says whether one is still sounding. A mixing back end gives each voice a
// channel; the null back end only keeps time.
#include <cstdint>
#include <string_view>

namespace kestrune::plat {

class AudioClip;

using VoiceId = uint32_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` from its beginning; kNoVoice when it cannot be played. The clip outlives
    // the voice (the source keeps it). `source` names who plays it, for a back end's record.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop, std::string_view source) = 0;
    // Stopping a voice that has ended, or kNoVoice, does nothing.
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Turning looping off lets the voice end at the end of the pass it is in.
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
};

}  // namespace kestrune::plat
