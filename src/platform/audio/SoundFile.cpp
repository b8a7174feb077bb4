/*
 * Decodes a sound held in memory into one interleaved float clip. The first bytes pick the Vorbis
 * or the general decoder, and both read through callbacks over the same Memory cursor. Each checks
 * the format, then the declared length, then decodes block by block while counting frames, so a
 * wrong declared length cannot get past the limit. Failures come back as a reason, and the decoder
 * handle is released on every path after it opens.
 */
#include "platform/audio/SoundFile.h"

#include <sndfile.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace kestrune::plat {

namespace {

constexpr int kMaxChannels = 8;
constexpr int kMaxRate = 384000;
constexpr int kBlockFrames = 4096;

// A read cursor over bytes it does not own; pos stays between 0 and size.
struct Memory {
    const char* data;
    int64_t size;
    int64_t pos = 0;

    int64_t Read(void* out, int64_t count) {
        // Reads near the end are cut short: with size 10 and pos 8, asking for 4 gives 2, and the
        // next read gives 0, which the decoders take as the end.
        const int64_t n = std::clamp<int64_t>(size - pos, 0, std::max<int64_t>(count, 0));
        std::memcpy(out, data + pos, static_cast<size_t>(n));
        pos += n;
        return n;
    }
    int64_t Seek(int64_t offset, int whence) {
        const int64_t to = offset + (whence == SEEK_CUR ? pos : whence == SEEK_END ? size : 0);
        // Seeking exactly to the end is allowed. A refused seek leaves pos where it was.
        if (to < 0 || to > size) return -1;
        pos = to;
        return pos;
    }
};

Error TooLong(double maxSeconds) {
    return Fail("a sound longer than " + std::to_string(static_cast<int>(maxSeconds)) + " s");
}

Error OddFormat(int channels, long rate) {
    return Fail("a sound of " + std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz");
}

// Must pass before the rate and channel count are used to work out limits and buffer sizes.
bool GoodFormat(int channels, long rate) {
    return channels >= 1 && channels <= kMaxChannels && rate >= 1 && rate <= kMaxRate;
}

// Ogg Vorbis goes through the Vorbis library itself: the general sound library leaks what it
// set up when a stream breaks off inside its headers.
Result<std::shared_ptr<AudioClip>> DecodeVorbis(Memory& memory, std::string name, double maxSeconds) {
    ov_callbacks io{};
    // The callback returns items, not bytes, hence the division by the item size.
    io.read_func = [](void* out, size_t size, size_t count, void* user) {
        return static_cast<size_t>(static_cast<Memory*>(user)->Read(out, static_cast<int64_t>(size * count))) /
               std::max<size_t>(size, 1);
    };
    io.seek_func = [](void* user, ogg_int64_t offset, int whence) {
        return static_cast<Memory*>(user)->Seek(offset, whence) < 0 ? -1 : 0;
    };
    io.tell_func = [](void* user) { return static_cast<long>(static_cast<Memory*>(user)->pos); };
    OggVorbis_File vf;
    // The clean-up guard is set up only after this succeeds, since a failed open leaves nothing
    // for ov_clear to release. No close callback is given, as Memory belongs to the caller.
    if (ov_open_callbacks(&memory, &vf, nullptr, 0, io) != 0) return Fail("not a whole Ogg Vorbis stream");
    struct Clear {
        OggVorbis_File* f;
        ~Clear() { ov_clear(f); }
    } clear{&vf};
    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || !GoodFormat(info->channels, info->rate)) return OddFormat(info ? info->channels : 0, info ? info->rate : 0);
    const int channels = info->channels;
    const long rate = info->rate;
    const auto maxFrames = static_cast<int64_t>(std::max(0.0, maxSeconds) * static_cast<double>(rate));
    // An unknown total comes back negative and passes here; the count in the loop still applies
    // the limit.
    if (ov_pcm_total(&vf, -1) > maxFrames) return TooLong(maxSeconds);
    std::vector<float> data;
    int64_t frames = 0;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(&vf, &pcm, kBlockFrames, &section);
        if (got == 0) break;
        if (got < 0) return Fail("an Ogg Vorbis stream that does not decode");
        const vorbis_info* now = ov_info(&vf, section);
        // An Ogg file may chain streams of different formats, but a clip has a single rate and
        // channel count, so each block is compared with the first stream.
        if (!now || now->channels != channels || now->rate != rate)
            return Fail("an Ogg Vorbis stream that changes its format");
        frames += got;
        if (frames > maxFrames) return TooLong(maxSeconds);
        // Vorbis returns one array per channel; the clip wants them interleaved, so stereo becomes
        // left 0, right 0, left 1, right 1.
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < channels; ++c) data.push_back(pcm[c][i]);
    }
    if (frames == 0) return Fail("a sound with no samples");
    return std::make_shared<AudioClip>(std::move(name), std::move(data), static_cast<int>(rate), channels);
}

// WAV, MP3 and the other formats of the sound library.
Result<std::shared_ptr<AudioClip>> DecodeOther(Memory& memory, std::string name, double maxSeconds) {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* user) { return static_cast<sf_count_t>(static_cast<Memory*>(user)->size); };
    io.seek = [](sf_count_t offset, int whence, void* user) {
        return static_cast<sf_count_t>(static_cast<Memory*>(user)->Seek(offset, whence));
    };
    io.read = [](void* out, sf_count_t count, void* user) {
        return static_cast<sf_count_t>(static_cast<Memory*>(user)->Read(out, count));
    };
    io.write = [](const void*, sf_count_t, void*) { return sf_count_t{0}; };
    io.tell = [](void* user) { return static_cast<sf_count_t>(static_cast<Memory*>(user)->pos); };
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    // With no handle to ask, the null argument fetches the error of the failed open.
    if (!file) return Fail(std::string("not a sound file: ") + sf_strerror(nullptr));
    struct Close {
        SNDFILE* f;
        ~Close() { sf_close(f); }
    } close{file};
    if (!GoodFormat(info.channels, info.samplerate)) return OddFormat(info.channels, info.samplerate);
    // In frames, whatever the channel count: 2.5 s at 48000 Hz allows 120000.
    const auto maxFrames = static_cast<sf_count_t>(std::max(0.0, maxSeconds) * info.samplerate);
    // Some formats only estimate their length; the decoded samples are counted below too.
    if (info.frames > maxFrames && info.frames != SF_COUNT_MAX) return TooLong(maxSeconds);
    std::vector<float> data;
    // Reserves only for a declared length within the limit, which bounds the memory taken on the
    // header's word.
    if (info.frames > 0 && info.frames <= maxFrames)
        data.reserve(static_cast<size_t>(info.frames * info.channels));
    std::vector<float> block(static_cast<size_t>(kBlockFrames) * info.channels);
    sf_count_t frames = 0;
    for (;;) {
        // Counts frames, not values, so the block holds kBlockFrames times the channels, and a
        // short last read copies only got times the channels.
        const sf_count_t got = sf_readf_float(file, block.data(), kBlockFrames);
        if (got <= 0) break;
        frames += got;
        if (frames > maxFrames) return TooLong(maxSeconds);
        data.insert(data.end(), block.begin(), block.begin() + got * info.channels);
    }
    // The loop ends alike at the end of the data and on an error. Asking here keeps a sound that
    // broke off from passing as a shorter one, and comes before the empty check so the decoder's
    // own reason is given.
    if (sf_error(file) != SF_ERR_NO_ERROR)
        return Fail(std::string("a sound that does not decode: ") + sf_strerror(file));
    if (frames == 0) return Fail("a sound with no samples");
    return std::make_shared<AudioClip>(std::move(name), std::move(data), info.samplerate, info.channels);
}

}  // namespace

Result<std::shared_ptr<AudioClip>> DecodeSoundFile(std::string_view bytes, std::string name,
                                                   double maxSeconds) {
    if (bytes.empty()) return Fail("no sound data");
    // Lives on this stack frame; the decoders point to it and finish before the return.
    Memory memory{bytes.data(), static_cast<int64_t>(bytes.size())};
    if (bytes.substr(0, 4) == "OggS") return DecodeVorbis(memory, std::move(name), maxSeconds);
    return DecodeOther(memory, std::move(name), maxSeconds);
}

}  // namespace kestrune::plat
