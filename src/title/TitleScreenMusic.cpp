/*
 * Plays the menu clips by polling: OnFrame checks the music switch and the source, and GetNextSong
 * starts the clip at `nextTrack`, then moves the index on.
 */
#include "title/TitleScreenMusic.h"

#include "data/AssetManager.h"
#include "data/AudioPool.h"
#include "data/PersistentData.h"

namespace kestrune {

void TitleScreenMusic::OnCreate() {
    if (AssetManager::instance) audioPool = AssetManager::instance->audioPool;
}

void TitleScreenMusic::OnStart() { nextTrack = 0; }

void TitleScreenMusic::OnFrame() {
    if (PersistentData::pd && !PersistentData::pd->musicOn) return;
    if (audioSrc && !audioSrc->isPlaying()) GetNextSong();
}

void TitleScreenMusic::GetNextSong() {
    const AudioPool* pool = audioPool.get();
    if (!pool || pool->menuClips.empty() || !audioSrc) return;
    const int count = static_cast<int>(pool->menuClips.size());
    // Brings an index outside the list back to the first clip before it is used.
    if (nextTrack < 0 || nextTrack >= count) nextTrack = 0;
    audioSrc->clip = pool->menuClips[static_cast<size_t>(nextTrack)];
    audioSrc->Play();
    nextTrack = nextTrack >= count - 1 ? 0 : nextTrack + 1;
}

}  // namespace kestrune
