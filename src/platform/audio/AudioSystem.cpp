/*
 * Holds the back end and the list of sources that play through it, creating the null back end when
 * none is set at the time of asking.
 */
#include "platform/audio/AudioSystem.h"

#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"

namespace kestrune::plat {

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
    // Sources that outlive the system must not reach back into it from their own Stop or
    // destructor.
    for (AudioSource* s : sources_) s->system_ = nullptr;
}

AudioBackend& AudioSystem::backend() {
    if (!backend_) {
        // Static because the back end keeps a pointer to its clock.
        static const Time kNoClock;
        backend_ = std::make_unique<NullAudioBackend>(engine_ ? engine_->time : kNoClock);
    }
    return *backend_;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Voice ids mean nothing to another back end, so sources drop them while the old one still
    // exists.
    for (AudioSource* s : sources_) s->Stop();
    backend_ = std::move(backend);
}

void AudioSystem::Register(AudioSource* source) { sources_.push_back(source); }

void AudioSystem::Unregister(AudioSource* source) { std::erase(sources_, source); }

}  // namespace kestrune::plat
