#pragma once
// Gamepad mode as the button maps set it and the screens and the match read it. The maps (in
// controls) derive from these and register in `self`, so everything below the maps can ask
// without knowing them.
#include "platform/core/Ref.h"

namespace kestrune {

// The match button map's state: gamepad mode, whether player one's running play was picked
// with a pad, who opened the current menu, and the lock on pad play picks.
class MatchPadState {
public:
    static inline plat::Ref<MatchPadState> self;
    static inline bool usingController = false;
    static inline bool playSelectedWithCont = false;
    int menuPlayer = 1;            // who opened the current menu: 1 player one, 2 player two
    bool allowPlaySelect = true;   // pad play picks (and the pad's snap) are allowed

    // Sets allowPlaySelect after 0.5 s of game time (it does not clear it first); the match
    // windows start it when they close.
    virtual void SetPlaySelectDelay() = 0;

protected:
    ~MatchPadState() = default;
};

// The title scene's controller mode.
class TitlePadState {
public:
    static inline plat::Ref<TitlePadState> self;
    bool usingController = false;

protected:
    ~TitlePadState() = default;
};

}  // namespace kestrune
