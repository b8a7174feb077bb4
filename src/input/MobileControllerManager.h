#pragma once
// The scene's touch recogniser. It follows one finger at a time and turns it into gestures
// posted through the scene's ControllerNotificationCenter: a touch-down (with a half-screen
// cycle command), a swipe snapped to one of four directions (at most one per touch by default)
// and a tap (a touch that ends close to where it came down). It also switches the input
// package's on-screen controls, keeps the finger on the on-screen stick out of gesture tracking,
// and answers the direction of the input device in use, which steers player one.
//
// Screen positions are pixels from the bottom-left corner, y up. One per scene; the first
// becomes `instance` (a later one destroys its object) and dies with its scene.
#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace kestrune {

namespace plat {
class InputDevice;
class InputSystem;
}  // namespace plat

class MobileControllerManager : public plat::Component {
public:
    enum class MyTouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4, None = 5 };
    enum class SwipeDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };
    struct TouchObject {
        plat::Touch touch;
        bool exists = false;
    };

    // The share of the screen height a swipe must travel when `sensitivity` is not set.
    static constexpr float kSwipeScreenShare = 0.03f;

    static inline plat::Ref<MobileControllerManager> instance;

    // A touch is taken only at or above this share of the screen height.
    float yThreshholdPercent = 0.0f;
    // Pixels between a swipe and a tap; 0 or less: kSwipeScreenShare of the screen height.
    float sensitivity = 0.0f;
    bool oneSwipePerTouch = true;
    bool printTouchDebugStatements = false;
    bool printSwipeTouchDebugStatements = false;
    bool printJoyStickTouchDebugStatements = false;
    bool enableTouch = false;
    plat::Vector2 currentVector;
    plat::Vector2 beganPosition;
    plat::Vector2 lastPosition;
    plat::Vector2 currentTapPosition;
    MyTouchPhase currentTouchPhase = MyTouchPhase::Began;
    int64_t currentTouchID = -1;  // finger ids are 64-bit
    bool swipeMessageSent = false;
    bool hasCurrentTouch = false;
    float joyStickDirectionX = 0.0f;
    float joyStickDirectionY = 0.0f;

    // The on-screen-controls switch as the game set it. The input package's controls follow it
    // only where a touch screen is present (the input system's answer, taken at creation and at
    // each switch), so a desktop shows none and its mouse stands in for finger 0.
    bool onScreenControlsShown = false;
    static inline bool touchScreenPresent = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ShowOnScreenControls(bool show);
    void EnableTouches(bool enable) { enableTouch = enable; }
    plat::Vector2 GetAnologInput();
    plat::InputDevice& TouchDevice();
    void ToggleEnableTouches() { enableTouch = !enableTouch; }
    void ToggleOnScreenControls() { ShowOnScreenControls(!onScreenControlsShown); }
    plat::Vector2 TapTouchPosition() const;
    bool TapDown() const { return hasCurrentTouch && currentTouchPhase == MyTouchPhase::Began; }
    bool TapUp() const { return currentTouchPhase == MyTouchPhase::Ended; }

    // The swipe distance in pixels now in force.
    float SwipeDistance() const;

    void SwipeUpdate();
    void TestFirstTouch();
    void TestSecondTouch();
    TouchObject CurrentTouchObject() const;
    std::optional<plat::Touch> JoyStickTouch() const;
    bool IsAboveThreshhold(const plat::Touch& touch) const;
    void TouchBegan(const plat::Touch& touch);
    void TouchMoved(const plat::Touch& touch);
    void TouchStationary(const plat::Touch& touch);
    void TouchEnded(const plat::Touch& touch);
    void TouchCanceled(const plat::Touch& touch);
    void SetCurrentTouchPhase(int platformPhase);
    bool CanDoSwipeAction() const { return !oneSwipePerTouch || !swipeMessageSent; }
    static SwipeDirection GetSwipeDirectionForVector(plat::Vector2 v);
    static plat::Vector2 SnapTo(plat::Vector2 v);
    static plat::Vector2 SnapTo(plat::Vector2 v, float snapAngle);
    void SwipeAction(SwipeDirection direction);
    void TapDownAction(const plat::Touch& touch);
    void DefenseControls(const plat::Touch& touch);
    void TapAction(const plat::Touch& touch);
    void TapUpAction(const plat::Touch& touch);

private:
    plat::InputSystem& Input() const;
    bool Tracks(const plat::Touch& touch) const { return !hasCurrentTouch || touch.fingerId == currentTouchID; }
    float ScreenWidth() const;
    float ScreenHeight() const;
    void Say(bool on, const std::string& text) const;
};

}  // namespace kestrune
