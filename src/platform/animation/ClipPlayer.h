#pragma once
// A simple player of one-off clips (a marker's flash, a fade): named clips with a length, played
// from the start, stopped, and asked whether they still play. Advances on game time each frame,
// so it pauses with the game; deactivating its object stops it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace kestrune::plat {

class ClipPlayer : public Component {
public:
    // Adds or replaces a clip; the first one added is the default clip.
    void AddClip(std::string name, float length, bool loop = false);
    bool HasClip(std::string_view name) const;

    // Plays the default clip, or a named one, from its start; false (logged) when there is no
    // such clip. Playing a clip stops the one playing before.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    // Seconds since the playing clip started; 0 when nothing plays.
    float time() const { return playing_ >= 0 ? time_ : 0.0f; }
    const std::string& clipName() const;

    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    struct Clip {
        std::string name;
        float length = 0.0f;
        bool loop = false;
    };
    int Find(std::string_view name) const;

    std::vector<Clip> clips_;
    int playing_ = -1;
    float time_ = 0.0f;
};

}  // namespace kestrune::plat
