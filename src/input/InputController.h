#pragma once
// The pointer facade the player code asks about its primary and secondary pointer buttons. It
// answers no pointer input at all: mouse clicks reach the game through the interface widgets,
// and the mouse's stand-in finger through the touch gestures.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace kestrune {

class InputController : public plat::Component {
public:
    static inline plat::Ref<InputController> instance;

    plat::Vector2 InputPosition() const { return plat::Vector2::zero(); }
    bool GetInputDown(int /*index*/) const { return false; }
    bool GetInputUp(int /*index*/) const { return false; }

    void OnCreate() override;
};

}  // namespace kestrune
