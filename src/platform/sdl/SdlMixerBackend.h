#pragma once
#include "platform/sdl/BackEndOnly.h"
// The sound back end: SDL2_mixer, one mixer channel per sounding source (more channels are
// made when all are busy). Clips play from their own samples; WAV, OGG and MP3 files decode
// into clips. A clip with no samples (lengths only) keeps time without sound.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Result.h"

struct Mix_Chunk;

namespace kestrune::plat {

class SdlMixerBackend : public AudioBackend {
public:
    static constexpr int kFrequency = 44100;  // the mix: 32-bit float stereo at this rate

    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    // Opens the sound output; `driver` names SDL's audio driver ("dummy" plays to nothing in
    // real time and needs no device), null takes SDL's choice. Fails with the reason otherwise.
    Status Open(const char* driver = nullptr);
    bool isOpen() const { return open_; }
    // The decoders the mixer offers ("WAVE", "OGG", "MP3", ...).
    std::vector<std::string> Decoders() const;
    // Decodes a sound file into a clip in the mix's format; fails when the bytes
    // are not a sound the mixer reads. Needs the output open.
    Result<std::shared_ptr<AudioClip>> Decode(std::string_view bytes, std::string name) const;

    VoiceId Play(const AudioClip& clip, float volume, bool loop, std::string_view source) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;

    int channelCount() const { return channels_; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        int channel = -1;  // -1: a clip without samples, timed only
        Mix_Chunk* chunk = nullptr;
        std::vector<float> converted;  // the clip in the mix's format, when it was not already
        uint64_t startMs = 0;
        uint64_t lengthMs = 0;
        bool loop = false;
        bool loopAtEnd = false;  // looping asked for while a single pass sounds
    };
    bool Sounding(const Voice& v, VoiceId id) const;
    void Release(Voice& v);
    // Frees the voices that have ended (and restarts those that were asked to loop).
    void Tidy();
    int StartChannel(Mix_Chunk* chunk, bool loop);

    bool open_ = false;
    bool audioStarted_ = false;
    int channels_ = 0;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_;
    VoiceId next_ = 1;
};

}  // namespace kestrune::plat
