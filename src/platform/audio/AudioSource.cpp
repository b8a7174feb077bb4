/*
 * Ties a source to the back end through one voice at a time. The source finds and joins the audio
 * system on first need; Play then takes a voice, later setter calls go to that voice, and Stop
 * gives it up along with the clip it held.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"

namespace kestrune::plat {

AudioSystem* AudioSource::System() {
    // Registers once, since system_ stays set afterwards; without an object there is no engine to
    // ask.
    if (!system_ && object()) {
        system_ = &engine().Use<AudioSystem>();
        system_->Register(this);
    }
    return system_;
}

AudioSource::~AudioSource() {
    // Normally done in OnDestroy; a source destroyed before its creation callback gets here.
    Stop();
    if (system_) system_->Unregister(this);
}

void AudioSource::OnCreate() { System(); }

void AudioSource::Play() {
    // A refused Play returns before Stop, so a voice already sounding carries on.
    if (!clip || !enabled() || !object() || !object()->activeInHierarchy()) return;
    AudioSystem* sys = System();
    if (!sys) return;
    Stop();
    playing_ = clip;
    voice_ = sys->backend().Play(*playing_, volume_, loop_, object()->name);
}

void AudioSource::Stop() {
    // The voice stops before playing_ lets go of the clip, because the back end counts on the clip
    // outliving it.
    if (voice_ != kNoVoice && system_) system_->backend().Stop(voice_);
    voice_ = kNoVoice;
    playing_.reset();
}

bool AudioSource::isPlaying() const {
    return voice_ != kNoVoice && system_ && system_->backend().IsPlaying(voice_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : Mathf::Clamp(volume, 0.0f, 1.0f);
    if (voice_ != kNoVoice && system_) system_->backend().SetVolume(voice_, volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_ != kNoVoice && system_) system_->backend().SetLoop(voice_, loop_);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    if (system_) system_->Unregister(this);
    // Cleared so that the destructor does not unregister a second time.
    system_ = nullptr;
}

}  // namespace kestrune::plat
