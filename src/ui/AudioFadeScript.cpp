#include "ui/AudioFadeScript.h"

namespace kestrune {

void AudioFadeScript::FadeIn() { fadeDir = 1; }

void AudioFadeScript::FadeOut() { fadeDir = -1; }

void AudioFadeScript::OnStart() { fadeDir = 1; }

void AudioFadeScript::OnFrame() {
    plat::AudioSource* source = aud.get();
    if (!source || fadeDir == 0) return;
    // The source clamps its volume to 0..1, so a fade-out never reads back below 0 and stays
    // active at 0 until FadeIn; with maxVol at 1 or more a fade-in likewise stays active at 1.
    if (fadeDir == -1) {
        source->SetVolume(source->volume() - kStep);
        if (source->volume() < 0.0f) fadeDir = 0;
    } else if (fadeDir == 1) {
        source->SetVolume(source->volume() + kStep);
        if (source->volume() > maxVol) fadeDir = 0;
    }
}

bool AudioFadeScript::OnEvent(const std::string& name, int /*arg*/) {
    if (name == "FadeIn") {
        FadeIn();
        return true;
    }
    if (name == "FadeOut") {
        FadeOut();
        return true;
    }
    return false;
}

}  // namespace kestrune
