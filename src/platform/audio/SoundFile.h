#pragma once
// Sound files held in memory (WAV, Ogg Vorbis, MP3) decoded into clips of float samples, at
// once, on the calling thread: no background load to wait for.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Result.h"

namespace kestrune::plat {

// A sound longer than `maxSeconds`, with no sample that decodes, or not a sound at all is
// refused with the reason.
Result<std::shared_ptr<AudioClip>> DecodeSoundFile(std::string_view bytes, std::string name,
                                                   double maxSeconds);

}  // namespace kestrune::plat
