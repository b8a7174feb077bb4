#pragma once
// Feeds the event system from the input devices each frame: the mouse and the first finger as
// the pointer, the wheel as scrolling, and arrows / d-pad / left stick, return or space / the
// bottom face button, and escape / the right face button as move, submit and cancel. A held
// move repeats after a delay, on the real clock so paused menus still navigate.
#include <cstdint>
#include <memory>

#include "platform/core/System.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiEventData.h"

namespace kestrune::plat {

class ActionSet;
class ButtonAction;

class UiInputModule : public System {
public:
    UiInputModule();
    ~UiInputModule() override;
    // Right after the input system has taken the frame's snapshot.
    int Order() const override { return 1; }
    void PollInput() override;

    bool enabled = true;
    float repeatDelay = 0.5f;
    float repeatInterval = 0.1f;

private:
    void Setup();
    MoveDirection HeldDirection() const;

    std::unique_ptr<ActionSet> actions_;
    ButtonAction* up_ = nullptr;
    ButtonAction* down_ = nullptr;
    ButtonAction* left_ = nullptr;
    ButtonAction* right_ = nullptr;
    ButtonAction* submit_ = nullptr;
    ButtonAction* cancel_ = nullptr;
    MoveDirection held_ = MoveDirection::None;
    double nextRepeat_ = 0.0;
    Vector2 lastMouse_{-1.0f, -1.0f};
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    int64_t finger_ = 0;
};

}  // namespace kestrune::plat
