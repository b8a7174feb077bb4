#pragma once
// The match's gamepad mode as the rest of the match reads it: `usingController` is on once
// player one's user has an attached pad and stays on for the scene; `playSelectedWithCont` is
// set while the running play was picked with the pad. The match button map that drives them
// lives on this component; the fields are here so hints and the players can read them.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class ControllerManagerGame : public plat::Component {
public:
    static inline plat::Ref<ControllerManagerGame> self;
    static inline bool usingController = false;
    static inline bool playSelectedWithCont = false;

    // Registers as `self` (first wins) and takes the mode from player one's user.
    void OnCreate() override;
};

// The title scene's controller mode: on as soon as player one has any user.
class ControllerManagerTitle : public plat::Component {
public:
    static inline plat::Ref<ControllerManagerTitle> self;
    bool usingController = false;

    void OnCreate() override;
};

}  // namespace kestrune
