#pragma once
// Raises or lowers one audio source's volume by a fixed step every frame (not every second: a
// full fade from 0 to 1 takes 250 frames). Starts fading in from whatever volume the source
// has. Scene data places it and binds FadeIn and FadeOut to controls or animation events; no
// code calls them.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class AudioFadeScript : public plat::Component {
public:
    static constexpr float kStep = 0.004f;

    // 1 fading in, -1 fading out, 0 idle.
    int fadeDir = 0;
    plat::Ref<plat::AudioSource> aud;
    // A fade-in stops on the step that takes the volume above this.
    float maxVol = 1.0f;

    // Switch the direction at once, also in the middle of a fade.
    void FadeIn();
    void FadeOut();

    void OnStart() override;
    void OnFrame() override;
    // "FadeIn" and "FadeOut", for bound controls and animation events.
    bool OnEvent(const std::string& name, int arg) override;
};

}  // namespace kestrune
