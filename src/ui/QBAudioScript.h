#pragma once
// The quarterback's calls and the crowd's reactions, all on one source. Each operation draws a
// clip uniformly from its whole list with the presentation random stream; the cadence waits
// for silence, everything else cuts off what is playing. An empty list plays nothing. Callers
// check the match's sound switch.
#include <memory>

#include "data/AudioPool.h"
#include "match/MatchSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class QBAudioScript : public plat::Component, public MatchSounds {
public:
    plat::Ref<AudioPool> audioPool;
    plat::Ref<plat::AudioSource> aud;

    void OnStart() override;

    void playSnapClip();
    void playCadenceClip();
    void playAudibleClip();
    void playCrowdCheer();
    void playCrowdBoo();

private:
    void PlayFrom(const AudioPool::ClipList AudioPool::*list);
};

}  // namespace kestrune
