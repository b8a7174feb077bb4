#include "platform/input/Touchscreen.h"

#include <algorithm>
#include <utility>

namespace kestrune::plat {

Touchscreen::Touchscreen(std::string name) : InputDevice(DeviceKind::Touchscreen, std::move(name)) {
    fingers_.reserve(10);
    touches_.reserve(10);
}

const Touch* Touchscreen::FindTouch(int64_t fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Touchscreen::Finger* Touchscreen::LiveFinger(int64_t fingerId) {
    // The newest record of that finger that has not been lifted.
    for (auto it = fingers_.rbegin(); it != fingers_.rend(); ++it)
        if (it->id == fingerId && !it->ended && !it->canceled) return &*it;
    return nullptr;
}

void Touchscreen::BeginTouch(int64_t fingerId, Vector2 position) {
    // A finger the back end never lifted is lifted here, so it cannot stay down for ever.
    if (Finger* old = LiveFinger(fingerId)) old->ended = true;
    Finger f;
    f.id = fingerId;
    f.downPosition = f.position = f.reported = position;
    fingers_.push_back(f);
}

void Touchscreen::MoveTouch(int64_t fingerId, Vector2 position) {
    if (Finger* f = LiveFinger(fingerId)) f->position = position;
}

void Touchscreen::EndTouch(int64_t fingerId, Vector2 position) {
    if (Finger* f = LiveFinger(fingerId)) {
        f->position = position;
        f->ended = true;
    }
}

void Touchscreen::CancelTouch(int64_t fingerId) {
    if (Finger* f = LiveFinger(fingerId)) f->canceled = true;
}

void Touchscreen::ClearState() {
    fingers_.clear();
    touches_.clear();
}

bool Touchscreen::Commit() {
    touches_.clear();
    bool began = false;
    for (Finger& f : fingers_) {
        // One record per finger id and frame: a finger that comes down again under the same id
        // waits until its earlier touch has reported its end.
        const bool idTaken = std::any_of(touches_.begin(), touches_.end(),
                                         [&](const Touch& t) { return t.fingerId == f.id; });
        if (idTaken) continue;
        Touch t;
        t.fingerId = f.id;
        if (!f.beganReported) {
            t.phase = TouchPhase::Began;
            t.position = f.downPosition;
            f.beganReported = true;
            began = true;
        } else if (f.canceled) {
            t.phase = TouchPhase::Canceled;
            t.position = f.position;
            f.endReported = true;
        } else if (f.ended) {
            t.phase = TouchPhase::Ended;
            t.position = f.position;
            f.endReported = true;
        } else {
            t.position = f.position;
            t.phase = f.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        t.deltaPosition = t.position - f.reported;
        f.reported = t.position;
        touches_.push_back(t);
    }
    // Fingers that reported their end this frame are gone from the next one.
    std::erase_if(fingers_, [](const Finger& f) { return f.endReported; });
    return began;
}

}  // namespace kestrune::plat
