/*
 * Builds a mods folder on disk and the objects that read it, so a test can arrange files and then
 * run the real loaders on them. Image and sound helpers return whole files as byte strings, which
 * WriteFile stores under paths given by ModTree. Constructing a ModTree creates empty folders and
 * wires the loaders but does not call Init. A test therefore writes its files first, calls Init to
 * have them listed, and may change them afterwards to see what a later load does.
 */
#pragma once
// A mods folder beside a test engine's application folder, filled with tiny images and sounds
// made here: PNG and JPEG through the image writer, WAV written by hand, Ogg Vorbis and MP3
// encoded by the sound library. The mod root and its loaders are wired as a scene places them.
#include <sndfile.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/AudioPool.h"
#include "data/ModManager.h"
#include "mods/AudioModManager.h"
#include "mods/ModLoaders.h"
#include "mods/StadiumModManager.h"
#include "mods/TeamModManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "support/TestEngine.h"

namespace kestrune::test {

// The image writer may deliver its output in several pieces, so they are appended to the string
// passed as context. Assigning would keep only the last piece.
inline void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// A w x h image whose pixel (x, y) from the top-left is (x, y, 7).
inline std::vector<uint8_t> Pixels(int w, int h) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stored from the top without padding, three bytes to a pixel. In an image 8
            // wide, pixel (1, 2) starts at (2 * 8 + 1) * 3 = 51.
            uint8_t* p = rgb.data() + (static_cast<size_t>(y) * w + x) * 3;
            // Coordinates above 255 wrap, so column 300 of a wide image holds 44.
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            p[2] = 7;
        }
    return rgb;
}

inline std::string Png(int w, int h) {
    std::string out;
    const auto rgb = Pixels(w, h);
    // The last argument is the byte distance between rows, which is exactly w * 3 here. PNG is
    // lossless, so tests can compare pixel values after decoding.
    stbi_write_png_to_func(AppendBytes, &out, w, h, 3, rgb.data(), w * 3);
    return out;
}

inline std::string Jpeg(int w, int h) {
    std::string out;
    const auto rgb = Pixels(w, h);
    // JPEG at quality 90 is lossy, so a test can rely on the size of the image but not on exact
    // pixels.
    stbi_write_jpg_to_func(AppendBytes, &out, w, h, 3, rgb.data(), 90);
    return out;
}

// 16-bit mono PCM.
inline std::string Wav(int frames, int rate = 8000) {
    // WAV numbers are stored with the lowest byte first, so this writes the given count of bytes
    // starting from the low end.
    auto le = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const uint32_t data = static_cast<uint32_t>(frames) * 2;
    std::string s = "RIFF";
    // The size counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk, 8
    // for the data header, then the samples. Wav(100) has 200 sample bytes, so it stores 236 and
    // the file is 244 bytes long.
    le(s, 36 + data, 4);
    s += "WAVEfmt ";
    le(s, 16, 4);
    le(s, 1, 2);  // PCM
    le(s, 1, 2);  // mono
    le(s, static_cast<uint32_t>(rate), 4);
    // Bytes per second, then below it bytes per frame and bits per sample. All three follow from
    // one channel of 16 bits and must change together.
    le(s, static_cast<uint32_t>(rate) * 2, 4);
    le(s, 2, 2);
    le(s, 16, 2);
    s += "data";
    le(s, data, 4);
    // The samples form a rising ramp that repeats after 64 frames. Its peak is 63 * 256 = 16128,
    // which fits a signed 16-bit sample.
    for (int i = 0; i < frames; ++i) le(s, static_cast<uint32_t>((i % 64) * 256), 2);
    return s;
}

// A mono sound encoded through the sound library into memory.
inline std::string Encode(int format, int frames, int rate = 8000) {
    // This stands in for a file. The callbacks are plain function pointers and cannot capture
    // anything, so the bytes and the position reach them through the user pointer.
    struct Buffer {
        std::string bytes;
        sf_count_t pos = 0;
    } buffer;
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* u) { return static_cast<sf_count_t>(static_cast<Buffer*>(u)->bytes.size()); };
    io.seek = [](sf_count_t offset, int whence, void* u) {
        auto* b = static_cast<Buffer*>(u);
        const sf_count_t base = whence == SEEK_CUR ? b->pos : whence == SEEK_END ? static_cast<sf_count_t>(b->bytes.size()) : 0;
        b->pos = base + offset;
        return b->pos;
    };
    io.read = [](void* out, sf_count_t count, void* u) {
        auto* b = static_cast<Buffer*>(u);
        // The count is limited to what is left, and to zero when the position is past the end.
        // With 8 bytes stored and the position at 5, a request for 10 returns 3.
        const sf_count_t n = std::clamp<sf_count_t>(static_cast<sf_count_t>(b->bytes.size()) - b->pos, 0, count);
        std::memcpy(out, b->bytes.data() + b->pos, static_cast<size_t>(n));
        b->pos += n;
        return n;
    };
    io.write = [](const void* in, sf_count_t count, void* u) {
        auto* b = static_cast<Buffer*>(u);
        const auto end = static_cast<size_t>(b->pos + count);
        // The buffer grows only when a write passes its end. After a seek back, a write replaces
        // bytes in place and leaves the rest, as a file would.
        if (b->bytes.size() < end) b->bytes.resize(end);
        std::memcpy(b->bytes.data() + b->pos, in, static_cast<size_t>(count));
        b->pos += count;
        return count;
    };
    io.tell = [](void* u) { return static_cast<Buffer*>(u)->pos; };
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* f = sf_open_virtual(&io, SFM_WRITE, &info, &buffer);
    EXPECT_NE(f, nullptr) << sf_strerror(nullptr);
    // A fatal gtest assertion needs a function returning void, so the failure is recorded above
    // and an empty string is returned.
    if (!f) return {};
    std::vector<float> samples(static_cast<size_t>(frames));
    // The ramp runs from -0.25 up to 0.234375, well inside the range of -1 to 1 for float samples.
    for (int i = 0; i < frames; ++i) samples[static_cast<size_t>(i)] = 0.25f * static_cast<float>((i % 32) - 16) / 16.0f;
    sf_writef_float(f, samples.data(), frames);
    // Closing flushes the encoder through the write callback, so the bytes are complete only after
    // this call, and the buffer has to outlive the handle.
    sf_close(f);
    return buffer.bytes;
}

inline std::string Ogg(int frames) { return Encode(SF_FORMAT_OGG | SF_FORMAT_VORBIS, frames); }
inline std::string Mp3(int frames) { return Encode(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, frames); }

inline void WriteFile(const std::string& path, const std::string& bytes) {
    // Missing parent folders are created here, which is how MakeTeam and MakeStadium bring their
    // folders into being.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the bytes can be read
    // as soon as the function returns. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The files of a complete team mod folder, right helmet included.
inline void MakeTeam(const std::string& folder) {
    WriteFile(folder + "/endzone.png", Png(8, 4));
    WriteFile(folder + "/midfield.png", Png(4, 4));
    WriteFile(folder + "/crowd.png", Png(4, 4));
    WriteFile(folder + "/cheerleader.jpg", Jpeg(8, 8));
    WriteFile(folder + "/helmet.png", Png(12, 6));
    WriteFile(folder + "/right helmet.png", Png(12, 6));
    WriteFile(folder + "/scoreclock.png", Png(6, 3));
    WriteFile(folder + "/logo.png", Png(5, 6));
    WriteFile(folder + "/icon.png", Png(4, 4));
    WriteFile(folder + "/team name.txt", "Harbor City\r\nGulls\r\n");
    WriteFile(folder + "/roster.txt", "roster\n");
}

inline void MakeStadium(const std::string& folder) {
    WriteFile(folder + "/Stadium Name.txt", "Lakeside Park");
    WriteFile(folder + "/Preview Image.jpg", Jpeg(16, 8));
    WriteFile(folder + "/Field Texture.png", Png(8, 4));
    WriteFile(folder + "/Stadium Banner Ad.jpg", Jpeg(8, 8));
    WriteFile(folder + "/Field Goal Nets.png", Png(4, 4));
    WriteFile(folder + "/Jumbotron.png", Png(8, 4));
}

// A test engine whose application folder holds "Mods" with the three sub-folders and every
// audio key folder (empty), and a wired mod root with a clip store.
struct ModTree {
    ModTree() {
        app = engine->files.applicationPath();
        // The trailing slash belongs to this string, and paths are formed by appending names
        // directly to it.
        mods = app + "/Mods/";
        for (const auto& key : AudioModManager::Keys())
            std::filesystem::create_directories(KeyFolder(key.key));
        std::filesystem::create_directories(mods + "Team Mods");
        std::filesystem::create_directories(mods + "Stadium Mods");
        root = ModManager::Create(*engine);
        AddModLoaders(*root);
        pool = engine->CreateObject("Pool")->AddComponent<AudioPool>();
        // The audio manager is reached through the root, so this has to follow AddModLoaders.
        root->audioManager->audioPool = pool;
    }

    std::string Team(const std::string& name) const { return mods + "Team Mods/" + name; }
    std::string Stadium(const std::string& name) const { return mods + "Stadium Mods/" + name; }
    // The group folder is looked up in the key table. A key that is not in it gives an empty
    // string, so callers must pass one of the listed keys.
    std::string KeyFolder(std::string_view key) const {
        for (const auto& k : AudioModManager::Keys())
            if (k.key == key) return mods + "Audio/" + std::string(k.group) + "/" + std::string(key);
        return {};
    }

    TestEngine engine;
    std::string app;
    std::string mods;
    // Both pointers refer to objects made through the engine above. This struct does not delete
    // them.
    ModManager* root = nullptr;
    AudioPool* pool = nullptr;
};

}  // namespace kestrune::test
