/*
 * Turns the lines of a text index into audio clips and appends them to the lists of a pool. Load
 * takes each line through the same steps: split it, find the list, check the path, parse the
 * optional length, then make the clip or reuse one made earlier in the call. A line that fails a
 * step is reported and skipped, and the loop goes on. DecodeVorbis does the decoding on bytes in
 * memory, so it touches neither files nor the pool.
 */
#include "data/AudioContent.h"

#include <climits>
#include <cstring>
#include <map>
#include <optional>

#include "data/ContentText.h"
#include "platform/core/Log.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace kestrune {

namespace {

// Lets unique_ptr close the decoder, so the early returns in DecodeVorbis release it too.
struct VorbisCloser {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

// A file of the index must lie inside the audio folder: relative, no step up, no back slash.
bool SafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The <= gives a path ending in a slash one more round: for "crowd/" the second part starts at
    // 6, the path's size, is empty and is refused. With < it would pass.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// The clip's name: the file name without folder and extension ("touchdown_2").
std::string StemOf(std::string_view path) {
    if (const size_t slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    // Searched after the folder is gone, so a dot in a folder name does not count. A dot in first
    // place is kept, so ".ogg" stays ".ogg" rather than becoming an empty name.
    if (const size_t dot = path.rfind('.'); dot != std::string_view::npos && dot > 0)
        path = path.substr(0, dot);
    return std::string(path);
}

}  // namespace

plat::Result<std::shared_ptr<plat::AudioClip>> AudioContent::DecodeVorbis(std::string_view bytes,
                                                                         std::string name,
                                                                         Decode mode) {
    // The decoder takes the size as an int, so a larger buffer is refused before the cast below
    // could change its value.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX))
        return plat::Fail("not an Ogg Vorbis stream (" + std::to_string(bytes.size()) + " bytes)");
    int error = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> v(stb_vorbis_open_memory(
        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
        &error, nullptr));
    if (!v) return plat::Fail("not an Ogg Vorbis stream (decoder error " + std::to_string(error) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(v.get());
    if (info.channels < 1 || info.sample_rate < 1)
        return plat::Fail("an Ogg Vorbis stream without channels or rate");
    const unsigned frames = stb_vorbis_stream_length_in_samples(v.get());
    if (frames == 0) return plat::Fail("an Ogg Vorbis stream of no length");

    // Lengths stops here: the clip gets its frame count, rate and channels, and no sample is
    // decoded.
    if (mode == Decode::Lengths)
        return plat::AudioClip::Create(std::move(name), frames, static_cast<int>(info.sample_rate),
                                       info.channels);

    // A frame holds one sample for each channel, so 1000 stereo frames need 2000 floats.
    std::vector<float> data(static_cast<size_t>(frames) * info.channels);
    size_t filled = 0;
    while (filled < data.size()) {
        // Room is counted in floats and capped at what an int can hold; a longer stream takes
        // several rounds.
        const size_t room = std::min<size_t>(data.size() - filled, INT_MAX);
        const int got = stb_vorbis_get_samples_float_interleaved(
            v.get(), info.channels, data.data() + filled, static_cast<int>(room));
        // Zero means the decoder has nothing more to give. Without this break a stream shorter
        // than its stated length would loop forever.
        if (got <= 0) break;
        // The decoder returns frames per channel, not floats: 512 frames of stereo move the
        // position on by 1024.
        filled += static_cast<size_t>(got) * info.channels;
    }
    if (filled == 0) return plat::Fail("an Ogg Vorbis stream whose samples do not decode");
    data.resize(filled);  // a stream cut short keeps what decoded
    return std::make_shared<plat::AudioClip>(std::move(name), std::move(data),
                                             static_cast<int>(info.sample_rate), info.channels);
}

AudioPool::ClipList* AudioContent::FindList(AudioPool& pool, std::string_view name) {
    const AudioPool::NamedList* lists = AudioPool::Lists();
    // The names must match exactly, case included. The table behind Lists() needs kListCount
    // entries, because the loop has no other end mark.
    for (int i = 0; i < AudioPool::kListCount; ++i)
        if (name == lists[i].name) return &(pool.*(lists[i].list));
    return nullptr;
}

namespace {

// The length an index line gives its file: frames, rate and channels, each a positive integer.
struct IndexedLength {
    int frames = 0;
    int rate = 0;
    int channels = 0;
};

// Reads fields 2 to 4, so the caller must have checked that there are five. For
// "whistle*a.ogg*22050*44100*2" it gives 22050 frames at 44100 Hz in 2 channels, half a second.
std::optional<IndexedLength> ParseLength(const std::vector<std::string_view>& fields) {
    IndexedLength l;
    int* const into[] = {&l.frames, &l.rate, &l.channels};
    for (size_t k = 0; k < 3; ++k) {
        const std::optional<int> v = ContentText::ParseInt(fields[2 + k]);
        if (!v || *v < 1) return std::nullopt;
        *into[k] = *v;
    }
    return l;
}

}  // namespace

std::vector<std::string> AudioContent::Load(const plat::Files& files, const std::string& root,
                                            AudioPool& pool, Decode mode) {
    // Clips are appended and nothing is cleared, so a second Load into the same pool would add
    // them again.
    std::vector<std::string> errors;
    auto fail = [&errors](std::string message) {
        plat::Log(message);
        errors.push_back(std::move(message));
    };
    const std::string indexPath = root + "/" + kIndex;
    const std::optional<std::string> index = files.ReadAll(indexPath);
    if (!index) {
        fail("File not found: " + indexPath);
        return errors;
    }
    // A file named by several lines is decoded once and shared.
    std::map<std::string, std::shared_ptr<plat::AudioClip>, std::less<>> decoded;
    const std::vector<std::string_view> lines = ContentText::SplitLines(*index);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = ContentText::TrimWhiteSpace(lines[n]);
        if (line.empty() || line.front() == '#') continue;
        // Blank and comment lines are counted as well, so the number matches what an editor shows.
        const std::string where = indexPath + " line " + std::to_string(n + 1) + ": ";
        const std::vector<std::string_view> fields = ContentText::SplitFields(line);
        if (fields.size() != 2 && fields.size() != 5) {
            fail(where + "expected \"list*file\" or \"list*file*frames*rate*channels\", got \"" +
                 std::string(line) + "\"");
            continue;
        }
        const std::string_view listName = ContentText::TrimSpaceTab(fields[0]);
        const std::string_view file = ContentText::TrimSpaceTab(fields[1]);
        AudioPool::ClipList* list = FindList(pool, listName);
        if (!list) {
            fail(where + "no clip list is called \"" + std::string(listName) + "\"");
            continue;
        }
        if (!SafeRelativePath(file)) {
            fail(where + "the file \"" + std::string(file) + "\" lies outside the audio folder");
            continue;
        }
        std::optional<IndexedLength> indexed;
        // The assignment inside the condition runs for five-field lines alone. A two-field line
        // leaves `indexed` empty, which later sends it to the file for its length.
        if (fields.size() == 5 && !(indexed = ParseLength(fields))) {
            fail(where + "frames, rate and channels must be whole numbers above 0, got \"" + std::string(line) +
                 "\"");
            continue;
        }
        // Only clips that were made are kept here, so a file that failed is tried and reported
        // again for the next line that names it.
        auto known = decoded.find(file);
        if (known == decoded.end()) {
            std::shared_ptr<plat::AudioClip> clip;
            if (indexed && mode == Decode::Lengths) {
                // The index knows the length: a run that hears nothing opens no file.
                clip = plat::AudioClip::Create(StemOf(file), indexed->frames, indexed->rate, indexed->channels);
            } else {
                const std::string path = root + "/" + kFolder + "/" + std::string(file);
                const std::optional<std::string> bytes = files.ReadAll(path);
                if (!bytes) {
                    fail(where + "file not found: " + path);
                    continue;
                }
                auto read = DecodeVorbis(*bytes, StemOf(file), mode);
                if (!read) {
                    fail(where + path + " is " + read.error());
                    continue;
                }
                clip = std::move(read).value();
                // A mismatch adds an error but does not skip the line, so an entry in the returned
                // errors does not always mean a missing clip.
                if (indexed && (clip->samples() != indexed->frames || clip->frequency() != indexed->rate ||
                                clip->channels() != indexed->channels))
                    // The file wins; the report says the index needs writing again.
                    fail(where + path + " does not match its index length (" + std::to_string(clip->samples()) +
                         " frames at " + std::to_string(clip->frequency()) + " Hz, " +
                         std::to_string(clip->channels()) + " channels)");
            }
            known = decoded.emplace(std::string(file), std::move(clip)).first;
        }
        list->push_back(known->second);
    }
    return errors;
}

}  // namespace kestrune
