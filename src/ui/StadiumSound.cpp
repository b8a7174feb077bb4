/*
 * Builds a looping source that starts silent and leaves the rise to kVolume to an AudioFadeScript
 * on the same object. Without a pool or an ambience clip it returns null before creating anything,
 * and the stadium's audioSrc stays as it was.
 */
#include "ui/StadiumSound.h"

#include "data/AssetManager.h"
#include "data/AudioPool.h"
#include "data/StadiumManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "ui/AudioFadeScript.h"

namespace kestrune {

plat::AudioSource* StadiumSound::Build(plat::Engine& engine, plat::Object* parent, StadiumManager& stadium) {
    const AudioPool* pool = AssetManager::instance ? AssetManager::instance->GetAudioPool() : nullptr;
    if (!pool || pool->ambience.empty()) return nullptr;
    plat::Object* object = engine.CreateObject("Stadium Sound", parent);
    auto* source = object->AddComponent<plat::AudioSource>();
    source->clip = pool->ambience.front();
    source->SetLoop(true);
    // Set before Play, so the loop is not heard at another level before the fade begins.
    source->SetVolume(0.0f);
    auto* fader = object->AddComponent<AudioFadeScript>();
    fader->aud = source;
    fader->maxVol = kVolume;
    stadium.audioSrc = source;
    source->Play();
    return source;
}

}  // namespace kestrune
