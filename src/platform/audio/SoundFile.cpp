#include "platform/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace kestrune::plat {

namespace {

struct Memory {
    const char* data;
    sf_count_t size;
    sf_count_t pos = 0;
};

sf_count_t Length(void* user) { return static_cast<Memory*>(user)->size; }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* m = static_cast<Memory*>(user);
    sf_count_t to = offset;
    if (whence == SEEK_CUR) to = m->pos + offset;
    if (whence == SEEK_END) to = m->size + offset;
    if (to < 0 || to > m->size) return -1;
    m->pos = to;
    return m->pos;
}

sf_count_t ReadBytes(void* out, sf_count_t count, void* user) {
    auto* m = static_cast<Memory*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(m->size - m->pos, 0, std::max<sf_count_t>(count, 0));
    std::memcpy(out, m->data + m->pos, static_cast<size_t>(n));
    m->pos += n;
    return n;
}

sf_count_t WriteBytes(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<Memory*>(user)->pos; }

struct Closer {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

constexpr int kMaxChannels = 8;
constexpr int kMaxRate = 384000;
constexpr sf_count_t kBlockFrames = 4096;

}  // namespace

Result<std::shared_ptr<AudioClip>> DecodeSoundFile(std::string_view bytes, std::string name,
                                                   double maxSeconds) {
    if (bytes.empty()) return Fail("no sound data");
    SF_VIRTUAL_IO io{Length, Seek, ReadBytes, WriteBytes, Tell};
    Memory memory{bytes.data(), static_cast<sf_count_t>(bytes.size())};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, Closer> file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    if (!file) return Fail(std::string("not a sound file: ") + sf_strerror(nullptr));
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate < 1 ||
        info.samplerate > kMaxRate)
        return Fail("a sound of " + std::to_string(info.channels) + " channels at " +
                    std::to_string(info.samplerate) + " Hz");
    const auto maxFrames = static_cast<sf_count_t>(std::max(0.0, maxSeconds) * info.samplerate);
    // Some formats only estimate their length; the decoded samples are counted below too.
    if (info.frames > maxFrames && info.frames != SF_COUNT_MAX)
        return Fail("a sound longer than " + std::to_string(static_cast<int>(maxSeconds)) + " s");

    std::vector<float> data;
    if (info.frames > 0 && info.frames <= maxFrames)
        data.reserve(static_cast<size_t>(info.frames * info.channels));
    std::vector<float> block(static_cast<size_t>(kBlockFrames * info.channels));
    sf_count_t frames = 0;
    for (;;) {
        const sf_count_t got = sf_readf_float(file.get(), block.data(), kBlockFrames);
        if (got <= 0) break;
        frames += got;
        if (frames > maxFrames)
            return Fail("a sound longer than " + std::to_string(static_cast<int>(maxSeconds)) + " s");
        data.insert(data.end(), block.begin(), block.begin() + got * info.channels);
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        return Fail(std::string("a sound that does not decode: ") + sf_strerror(file.get()));
    if (frames == 0) return Fail("a sound with no samples");
    return std::make_shared<AudioClip>(std::move(name), std::move(data), info.samplerate,
                                       info.channels);
}

}  // namespace kestrune::plat
