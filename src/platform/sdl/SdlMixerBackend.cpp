/*
 * Plays clips through SDL2_mixer: a voice with samples gets a mixer channel and a chunk of its
 * own, while a clip without samples is timed by the clock alone. Open must have succeeded before
 * Play or Decode will do any work. voices_ leads from an id to its state and channelOwner_ from a
 * channel back to the id; a voice with a channel counts as sounding only when the two agree and
 * the mixer is still playing that channel. Ended voices stay in voices_ until the next Play tidies
 * them away or Stop removes them.
 */
#include "platform/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/QuietStderr.h"

namespace kestrune::plat {

namespace {

// Only the starting number; StartChannel doubles it when all channels are busy.
constexpr int kStartChannels = 32;

}  // namespace

SdlMixerBackend::~SdlMixerBackend() {
    // Voices go first, while the mixer that holds their channels is still open. The audio
    // subsystem goes last, since the mixer runs on top of it.
    for (auto& [id, v] : voices_) Release(v);
    voices_.clear();
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Status SdlMixerBackend::Open(const char* driver) {
    // An output that is already open is kept, whatever driver this call names.
    if (open_) return Ok();
    // The sound libraries print their probing to stderr; the outcome is reported by the caller.
    QuietStderr quiet;
    // Override priority makes the argument win over an SDL_AUDIODRIVER environment variable. The
    // hint matters only during the start, so it is reset straight after, whether or not the start
    // worked.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started != 0) {
        return Fail(std::string("cannot start SDL audio: ") + SDL_GetError());
    }
    audioStarted_ = true;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // Float stereo, converted by SDL to whatever the device wants, so chunks and clips share
    // one sample format.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
        // The message is built before the clean-up, whose own SDL calls could replace the error
        // text. Clearing audioStarted_ keeps the destructor from stopping the subsystem a second
        // time and lets Open be tried again.
        Error failure = Fail(std::string("cannot open the sound output: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
        return failure;
    }
    open_ = true;
    channels_ = Mix_AllocateChannels(kStartChannels);
    // One slot per channel, so channelOwner_ can be indexed by channel number; StartChannel keeps
    // the sizes equal when it adds channels.
    channelOwner_.assign(static_cast<size_t>(channels_), kNoVoice);
    return Ok();
}

std::vector<std::string> SdlMixerBackend::Decoders() const {
    std::vector<std::string> out;
    for (int i = 0; i < Mix_GetNumChunkDecoders(); ++i) out.emplace_back(Mix_GetChunkDecoder(i));
    return out;
}

Result<std::shared_ptr<AudioClip>> SdlMixerBackend::Decode(std::string_view bytes,
                                                           std::string name) const {
    if (!open_) {
        return Fail("the sound output is not open");
    }
    // SDL takes the length as an int, so anything above 0x7fffffff bytes is refused before the
    // cast below.
    if (bytes.empty() || bytes.size() > 0x7fffffffu) {
        return Fail("no sound data");
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw to the mixer, which closes it whether or not loading works.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        return Fail(std::string("not a sound the mixer reads: ") + Mix_GetError());
    }
    // The mixer converts a loaded sound to the format it was opened with, so the bytes are float
    // stereo. One second is 44100 * 2 * 4 = 352800 bytes, or 88200 floats. They are copied, so the
    // chunk can be freed at once.
    const auto* f = reinterpret_cast<const float*>(chunk->abuf);
    std::vector<float> samples(f, f + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), kFrequency, 2);
}

int SdlMixerBackend::StartChannel(Mix_Chunk* chunk, bool loop) {
    // Channel -1 asks for the first free one. Loop count -1 repeats without end, and 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: one channel per source, so make more.
        channels_ = Mix_AllocateChannels(channels_ * 2);
        channelOwner_.resize(static_cast<size_t>(channels_), kNoVoice);
        // This can fail as well, so callers must still check for a negative channel.
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

VoiceId SdlMixerBackend::Play(const AudioClip& clip, float volume, bool loop, std::string_view) {
    if (!open_) return kNoVoice;
    // Ended voices are cleared before a new one is added.
    Tidy();
    const double seconds = clip.length();
    if (seconds <= 0.0) return kNoVoice;
    const VoiceId id = next_++;
    // When the counter comes round to kNoVoice it skips to 1, because that value is what callers
    // get for a failure.
    if (next_ == kNoVoice) next_ = 1;
    Voice& v = voices_[id];
    v.loop = loop;
    v.startMs = SDL_GetTicks64();
    v.lengthMs = static_cast<uint64_t>(std::llround(seconds * 1000.0));
    if (clip.data().empty()) return id;  // timed only

    const float* samples = clip.data().data();
    size_t count = clip.data().size();
    // The mixer plays a chunk's bytes as they are, so any other rate or channel count must be
    // converted first or it would sound at the wrong speed.
    if (clip.channels() != 2 || clip.frequency() != kFrequency) {
        SDL_AudioStream* s = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.channels()),
                                                clip.frequency(), AUDIO_F32SYS, 2, kFrequency);
        if (!s) {
            voices_.erase(id);
            return kNoVoice;
        }
        SDL_AudioStreamPut(s, samples, static_cast<int>(count * sizeof(float)));
        // The flush pushes out samples the stream holds back for resampling; without it the end of
        // the clip would be missing.
        SDL_AudioStreamFlush(s);
        v.converted.resize(static_cast<size_t>(SDL_AudioStreamAvailable(s)) / sizeof(float));
        const int got = SDL_AudioStreamGet(s, v.converted.data(),
                                           static_cast<int>(v.converted.size() * sizeof(float)));
        SDL_FreeAudioStream(s);
        // A failed read gives -1, which counts as no samples; a short one trims the buffer to what
        // really arrived.
        v.converted.resize(static_cast<size_t>(std::max(got, 0)) / sizeof(float));
        samples = v.converted.data();
        count = v.converted.size();
    }
    // The clip (or our converted copy) outlives the voice, so the chunk can point at it.
    v.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<float*>(samples)),
                                static_cast<Uint32>(count * sizeof(float)));
    // From here v.channel is still -1 until a channel has started, so on failure Release frees the
    // chunk and halts nothing.
    const int channel = v.chunk ? StartChannel(v.chunk, loop) : -1;
    if (channel < 0) {
        Release(v);
        voices_.erase(id);
        return kNoVoice;
    }
    v.channel = channel;
    channelOwner_[static_cast<size_t>(channel)] = id;
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    return id;
}

bool SdlMixerBackend::Sounding(const Voice& v, VoiceId id) const {
    // A timed voice that loops sounds until it is stopped. A single pass started at 5000 ms with a
    // length of 1200 ms sounds up to 6199 ms.
    if (v.channel < 0) return v.loop || SDL_GetTicks64() < v.startMs + v.lengthMs;
    const auto ch = static_cast<size_t>(v.channel);
    // Being in use is not enough: the mixer may have given the channel to a newer voice, and the
    // owner test tells the two apart.
    return ch < channelOwner_.size() && channelOwner_[ch] == id && Mix_Playing(v.channel) != 0;
}

void SdlMixerBackend::Release(Voice& v) {
    if (v.channel >= 0) {
        const auto ch = static_cast<size_t>(v.channel);
        if (ch < channelOwner_.size()) channelOwner_[ch] = kNoVoice;
        Mix_HaltChannel(v.channel);
    }
    if (v.chunk) Mix_FreeChunk(v.chunk);  // quick-loaded: frees the chunk, not the samples
    // Clearing both fields makes a second Release of the same voice do nothing.
    v.chunk = nullptr;
    v.channel = -1;
}

void SdlMixerBackend::Tidy() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // Only voices with a chunk can be restarted; SetLoop handles timed ones on the spot and
        // never sets loopAtEnd for them.
        if (v.loopAtEnd && v.chunk && !Sounding(v, it->first)) {
            // Its single pass ended and looping was asked for meanwhile: go on looping.
            if (static_cast<size_t>(v.channel) < channelOwner_.size())
                channelOwner_[static_cast<size_t>(v.channel)] = kNoVoice;
            const int channel = StartChannel(v.chunk, true);
            if (channel >= 0) {
                v.channel = channel;
                v.loop = true;
                v.loopAtEnd = false;
                channelOwner_[static_cast<size_t>(channel)] = it->first;
                ++it;
                continue;
            }
        }
        // A voice whose restart failed also ends up here: its old slot was cleared above, so
        // Sounding is false and it is released.
        if (!Sounding(v, it->first)) {
            Release(v);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlMixerBackend::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Release(it->second);
    voices_.erase(it);
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && Sounding(it->second, voice);
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    // Timed voices have no channel and make no sound, so a volume for them is ignored.
    if (it == voices_.end() || it->second.channel < 0) return;
    Mix_Volume(it->second.channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::SetLoop(VoiceId voice, bool loop) {
    auto it = voices_.find(voice);
    // A voice that has ended is not brought back by asking it to loop.
    if (it == voices_.end() || !Sounding(it->second, voice)) return;
    Voice& v = it->second;
    // A waiting loopAtEnd must get past this test: v.loop is already false then, and a request not
    // to loop still has to cancel it.
    if (v.loop == loop && !v.loopAtEnd) return;
    if (v.channel < 0) {
        if (!loop) {
            // End with the pass now sounding.
            const uint64_t elapsed = SDL_GetTicks64() - v.startMs;
            const uint64_t passes = v.lengthMs ? elapsed / v.lengthMs + 1 : 1;
            // Moving the start to that of the current pass lets Sounding treat it as a single one.
            // With a length of 1000 ms and 2500 ms elapsed, passes is 3 and the start moves on by
            // 2000, so the voice ends at 3000.
            v.startMs += (passes - 1) * v.lengthMs;
        }
        v.loop = loop;
        return;
    }
    if (!loop) {
        v.loopAtEnd = false;
        // The voice was already on a single pass, so cancelling the wait was all there was to do.
        if (!v.loop) return;
        // The mixer cannot change a channel's loop count: let it run out at the end of this pass.
        const uint64_t elapsed = SDL_GetTicks64() - v.startMs;
        // The time left in this pass: with a length of 1000 ms and 2300 ms elapsed, 1000 - 300 =
        // 700. A length that rounded to 0 ms gives 0, which is raised to 1 below because the mixer
        // takes 0 as no time limit.
        const uint64_t left = v.lengthMs ? v.lengthMs - elapsed % v.lengthMs : 0;
        Mix_ExpireChannel(v.channel, static_cast<int>(std::max<uint64_t>(left, 1)));
        v.loop = false;
    } else {
        v.loopAtEnd = true;  // picked up when this pass has ended (see Tidy)
    }
}

}  // namespace kestrune::plat
