#pragma once
// Plays a clip on its object. Play starts the clip from its beginning (again, when it is
// already playing); the clip field is read at Play, so changing it leaves a sounding clip be.
// A source stops when it is disabled, its object deactivated or destroyed.
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace kestrune::plat {

class AudioSystem;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;

    ~AudioSource() override;

    // Does nothing without a clip, or while the source is disabled or its object hidden.
    void Play();
    void Stop();
    bool isPlaying() const;

    float volume() const { return volume_; }
    // Clamped to 0..1 (a value that is not a number reads as 0).
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    AudioSystem* System();

    AudioSystem* system_ = nullptr;
    std::shared_ptr<AudioClip> playing_;  // keeps the sounding clip alive
    VoiceId voice_ = kNoVoice;
    float volume_ = 1.0f;
    bool loop_ = false;
};

}  // namespace kestrune::plat
