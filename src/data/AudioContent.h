#pragma once
// Fills the clip pool from the built-in sounds (content/audio): the index Clips.txt names, for
// every clip, its list and its Ogg Vorbis file, and (written by the generator) the file's length
// in frames, its rate and channels. A clip that cannot be read is reported and left out; the
// rest of its list still loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/AudioPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Files.h"
#include "platform/core/Result.h"

namespace kestrune {

class AudioContent {
public:
    static constexpr const char* kFolder = "audio";
    static constexpr const char* kIndex = "audio/Clips.txt";

    // Headless runs hear nothing and need only each clip's length, which the index gives
    // without opening the file (a line without one has its file's headers read); a mixing
    // back end needs the samples.
    enum class Decode { Lengths, Samples };

    // One Ogg Vorbis stream as a clip named `name`.
    static plat::Result<std::shared_ptr<plat::AudioClip>> DecodeVorbis(std::string_view bytes,
                                                                     std::string name,
                                                                     Decode mode);

    // Appends the clips of the index under `root` to the lists of `pool`, in index order.
    // Returns one line per thing left out (also written to the log); empty when all loaded.
    static std::vector<std::string> Load(const plat::Files& files, const std::string& root,
                                         AudioPool& pool, Decode mode);

    // The list of `pool` called `name`, or null when no list has that name.
    static AudioPool::ClipList* FindList(AudioPool& pool, std::string_view name);
};

}  // namespace kestrune
