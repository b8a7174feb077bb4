/*
 * Public play methods differ only in the member pointer they hand to PlayFrom, which resolves it
 * against the pool fetched in OnStart. Until both pool and source are set, calls do nothing.
 */
#include "ui/QBAudioScript.h"

#include "data/AssetManager.h"
#include "platform/core/Engine.h"

namespace kestrune {

void QBAudioScript::OnStart() {
    if (AssetManager::instance) audioPool = AssetManager::instance->GetAudioPool();
}

void QBAudioScript::PlayFrom(const AudioPool::ClipList AudioPool::*list) {
    if (!audioPool || !aud) return;
    const AudioPool::ClipList& clips = (*audioPool).*list;
    if (clips.empty()) return;
    aud->clip = clips[static_cast<size_t>(engine().Presentation().Range(0, static_cast<int>(clips.size())))];
    aud->Play();
}

void QBAudioScript::playSnapClip() { PlayFrom(&AudioPool::snapClips); }

void QBAudioScript::playCadenceClip() {
    if (aud && aud->isPlaying()) return;
    PlayFrom(&AudioPool::cadenceClips);
}

void QBAudioScript::playAudibleClip() { PlayFrom(&AudioPool::audibleClips); }
void QBAudioScript::playCrowdCheer() { PlayFrom(&AudioPool::crowdCheer); }

void QBAudioScript::playCrowdBoo() {
    // Range excludes its upper bound, so the draw is 0 to 9: 6 to 9 boo, the other six in ten
    // sound disappointed.
    if (engine().Presentation().Range(0, 10) >= 6) PlayFrom(&AudioPool::crowdBoo);
    else PlayFrom(&AudioPool::crowdDisapointed);
}

}  // namespace kestrune
