/*
 * Keeps a list of named clips and a clock for at most one playing clip. AddClip fills the list,
 * Play picks an index and zeroes the clock, and OnFrame moves the clock on until the clip wraps or
 * stops. Clips are never removed, so the index in playing_ stays valid, and -1 means nothing
 * plays.
 */
#include "platform/animation/ClipPlayer.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace kestrune::plat {

void ClipPlayer::AddClip(std::string name, float length, bool loop) {
    // Written as a negation so that NaN, which fails the comparison, also becomes 0.
    if (!(length >= 0.0f)) length = 0.0f;
    const int i = Find(name);
    if (i >= 0) {
        clips_[i].length = length;
        clips_[i].loop = loop;
        return;
    }
    clips_.push_back({std::move(name), length, loop});
}

bool ClipPlayer::HasClip(std::string_view name) const { return Find(name) >= 0; }

int ClipPlayer::Find(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool ClipPlayer::Play() {
    if (clips_.empty()) {
        Log("ClipPlayer on " + (object() ? object()->Path() : std::string("(no object)")) + ": no clip to play");
        return false;
    }
    return Play(clips_.front().name);
}

bool ClipPlayer::Play(std::string_view name) {
    const int i = Find(name);
    if (i < 0) {
        Log("ClipPlayer on " + (object() ? object()->Path() : std::string("(no object)")) + ": no clip named " +
            std::string(name));
        return false;
    }
    playing_ = i;
    time_ = 0.0f;
    return true;
}

void ClipPlayer::Stop() {
    playing_ = -1;
    time_ = 0.0f;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[playing_].name == name;
}

const std::string& ClipPlayer::clipName() const {
    static const std::string none;
    return playing_ >= 0 ? clips_[playing_].name : none;
}

void ClipPlayer::OnFrame() {
    if (playing_ < 0) return;
    const Clip& c = clips_[playing_];
    time_ += engine().time.deltaTime();
    if (time_ < c.length) return;
    // With length 0.5 a time of 0.58 wraps to about 0.08, keeping the overshoot. A looping clip of
    // length 0 stops instead, since fmod by 0 gives NaN.
    if (c.loop && c.length > 0.0f)
        time_ = std::fmod(time_, c.length);
    else
        Stop();
}

}  // namespace kestrune::plat
