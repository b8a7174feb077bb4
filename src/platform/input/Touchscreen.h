#pragma once
// Fingers on the screen. Each frame lists the touches in the order the fingers came down. Every
// finger reports Began in one frame and Ended or Canceled in a later one, so a touch that
// starts and ends between two frames is still seen: Began in the next frame, Ended in the one
// after.
#include <vector>

#include "platform/input/InputDevice.h"
#include "platform/input/Touch.h"

namespace kestrune::plat {

class Touchscreen : public InputDevice {
public:
    explicit Touchscreen(std::string name = "Touchscreen");

    // This frame.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The touch of a finger this frame, or null.
    const Touch* FindTouch(int64_t fingerId) const;

    // Back end side, positions in pixels from the bottom-left corner; they take effect in the
    // next frame's snapshot. Moves and ends of a finger that is not down are ignored.
    void BeginTouch(int64_t fingerId, Vector2 position);
    void MoveTouch(int64_t fingerId, Vector2 position);
    void EndTouch(int64_t fingerId, Vector2 position);
    void CancelTouch(int64_t fingerId);

    // Lifts every finger without reporting it.
    void ClearState() override;

protected:
    bool Commit() override;

private:
    struct Finger {
        int64_t id = 0;
        Vector2 downPosition;
        Vector2 position;
        Vector2 reported;     // position given in the last frame this finger was listed
        bool beganReported = false;
        bool ended = false;
        bool canceled = false;
        bool endReported = false;
    };
    Finger* LiveFinger(int64_t fingerId);

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
};

}  // namespace kestrune::plat
