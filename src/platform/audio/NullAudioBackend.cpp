/*
 * Imitates playback by arithmetic on the clock: Play stores a start and an end time, and IsPlaying
 * compares the end with the present. Nothing runs when a voice ends; its entry stays until Stop or
 * until the next Play prunes it.
 */
#include "platform/audio/NullAudioBackend.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"

namespace kestrune::plat {

// Room for more voices than a match sounds at once: starting one then never allocates.
NullAudioBackend::NullAudioBackend(const Time& time) : time_(&time) { voices_.reserve(kVoiceRoom); }

// The pointer holds only until voices_ next changes.
NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    for (Voice& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    return const_cast<NullAudioBackend*>(this)->Find(voice);
}

void NullAudioBackend::Prune() {
    const double now = time_->realTime();
    std::erase_if(voices_, [now](const Voice& v) { return !v.loop && now >= v.end; });
}

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop, std::string_view source) {
    Prune();
    const double length = clip.length();
    if (length <= 0.0) return kNoVoice;
    Voice v;
    v.start = time_->realTime();
    v.length = length;
    v.end = v.start + length;
    v.volume = volume;
    v.loop = loop;
    const VoiceId id = next_++;
    // After the largest id the counter wraps to 0, which is kNoVoice, so it skips to 1.
    if (next_ == kNoVoice) next_ = 1;
    v.id = id;
    voices_.push_back(v);
    // The record uses game time, while the voice itself runs on real time.
    if (recordStarted) started_.push_back({time_->time(), std::string(source), clip.name});
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && (v->loop || time_->realTime() < v->end);
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
    Voice* found = Find(voice);
    // Turning looping off twice must not compute the end again: a 2 s voice started at 0 and over
    // at 2 would, at 3, get the end 4 and sound once more.
    if (!found || found->loop == loop) return;
    Voice& v = *found;
    const double now = time_->realTime();
    if (!loop) {
        // End with the pass now sounding.
        const double passes = std::floor((now - v.start) / v.length) + 1.0;
        // Started at 10 with length 2 and released at 15, the voice is in its third pass:
        // floor(2.5) + 1 = 3, so it ends at 16.
        v.end = v.start + passes * v.length;
    } else if (now >= v.end) {
        return;  // already over; looping cannot revive it
    }
    v.loop = loop;
}

int NullAudioBackend::playingCount() const {
    int n = 0;
    for (const Voice& v : voices_) n += IsPlaying(v.id) ? 1 : 0;
    return n;
}

float NullAudioBackend::VolumeOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0.0f;
}

}  // namespace kestrune::plat
