#pragma once
// The engine's audio: the back end every source plays through. Until a back end is set (the
// window sets the mixing one), the null back end keeps time on the engine's real clock.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/System.h"

namespace kestrune::plat {

class AudioSource;

class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    int Order() const override { return 500; }

    AudioBackend& backend();
    // Replacing the back end silences every source first.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

private:
    friend class AudioSource;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
};

}  // namespace kestrune::plat
