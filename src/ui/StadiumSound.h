#pragma once
// The crowd's murmur under a match: the stadium's sound source loops the first `ambience` clip
// at a low level, faded in from silence when the scene starts, so the calls and cheers sit on
// top of it. The match's sound switch stops and restarts that source.
namespace kestrune {

namespace plat {
class AudioSource;
class Engine;
class Object;
}  // namespace plat

class StadiumManager;

struct StadiumSound {
    // Where the fade-in stops.
    static constexpr float kVolume = 0.12f;

    // Gives the stadium its source (`StadiumManager.audioSrc`, under `parent`) with a fader and
    // starts it, when the clip store has an ambience clip. Returns the source.
    static plat::AudioSource* Build(plat::Engine& engine, plat::Object* parent, StadiumManager& stadium);
};

}  // namespace kestrune
