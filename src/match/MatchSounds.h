#pragma once
// The quarterback's calls and the crowd's reactions as the match asks for them. The match's
// presentation implements it; callers check the match's sound switch.
namespace kestrune {

class MatchSounds {
public:
    virtual void playSnapClip() = 0;
    virtual void playCadenceClip() = 0;
    virtual void playAudibleClip() = 0;
    virtual void playCrowdCheer() = 0;
    virtual void playCrowdBoo() = 0;

protected:
    ~MatchSounds() = default;
};

}  // namespace kestrune
