#pragma once
// A receiver of the touch gestures that the scene's notification centre posts to its
// subscribers in subscription order. Every handler does nothing unless a listener overrides it.
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace kestrune {

class ControllerListenerBase : public plat::Component {
public:
    virtual void InputDown(plat::Vector2 /*inputPosition*/) {}
    virtual void InputUp(plat::Vector2 /*inputPosition*/) {}
    virtual void SwipeRight() {}
    virtual void SwipeLeft() {}
    virtual void SwipeUp() {}
    virtual void SwipeDown() {}
    virtual void CycleDefensePlayerRight() {}
    virtual void CycleDefensePlayerLeft() {}
};

}  // namespace kestrune
