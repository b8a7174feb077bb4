#pragma once
// The match scene's handle on its stadium: the goal nets and uprights (shown and hidden
// together) and the ambient sound source. The newest copy wins.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace kestrune {

class StadiumManager : public plat::Component {
public:
    static inline plat::Ref<StadiumManager> instance;

    plat::Ref<plat::Object> fgNets;
    plat::Ref<plat::Object> fgUprights;
    plat::Ref<plat::AudioSource> audioSrc;

    void OnCreate() override;
};

}  // namespace kestrune
