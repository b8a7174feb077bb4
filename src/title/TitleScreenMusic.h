#pragma once
// The title's music: the built-in menu clips in list order, over and over, on one source. The
// next clip starts whenever the source falls silent while the music switch is on; with the
// switch off it stays silent.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class AudioPool;

class TitleScreenMusic : public plat::Component {
public:
    plat::Ref<plat::AudioSource> audioSrc;
    int nextTrack = 0;
    plat::Ref<AudioPool> audioPool;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void GetNextSong();
};

}  // namespace kestrune
