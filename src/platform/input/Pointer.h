#pragma once
// The mouse pointer: position in pixels from the bottom-left corner of the screen (y up, as
// touches and screen points are given), movement and wheel this frame, buttons, and whether the
// cursor is shown.
#include <array>

#include "platform/input/InputDevice.h"

namespace kestrune::plat {

enum class PointerButton : uint8_t { Left, Right, Middle, Count };

class Pointer : public InputDevice {
public:
    explicit Pointer(std::string name = "Mouse");

    // Read by the window back end each frame; the game shows and hides the cursor around plays.
    bool cursorVisible = true;

    // This frame.
    Vector2 position() const { return position_; }
    Vector2 delta() const { return delta_; }
    // Wheel movement this frame in notches: y positive away from the user, x to the right.
    Vector2 scroll() const { return scroll_; }
    bool GetButton(PointerButton button) const;
    bool GetButtonDown(PointerButton button) const;
    bool GetButtonUp(PointerButton button) const;

    // Back end side: takes effect in the next frame's snapshot.
    void MoveTo(Vector2 pixels) { livePosition_ = pixels; }
    void SetButton(PointerButton button, bool down);
    void AddScroll(Vector2 notches) { liveScroll_ += notches; }

    void ClearState() override;

protected:
    bool Commit() override;

private:
    static constexpr int kButtons = static_cast<int>(PointerButton::Count);
    Vector2 livePosition_;
    Vector2 liveScroll_;
    std::array<bool, kButtons> live_{};
    std::array<bool, kButtons> liveDownEdge_{};
    Vector2 position_;
    Vector2 delta_;
    Vector2 scroll_;
    std::array<bool, kButtons> down_{};
    std::array<bool, kButtons> prevDown_{};
    std::array<bool, kButtons> downEdge_{};
};

}  // namespace kestrune::plat
