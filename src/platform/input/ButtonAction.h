#pragma once
// A named button action of an action set. Its value is the largest value of its bindings this
// frame (a key 0 or 1, a pad control 0 to 1); it is held from the press point (0.5) on, and
// reports going down and up once per press. A press and release between two frames reads as
// going down and up in the same frame, never as nothing.
#include <string>
#include <vector>

#include "platform/input/InputBinding.h"

namespace kestrune::plat {

class ButtonAction {
public:
    static constexpr float kPressPoint = 0.5f;

    explicit ButtonAction(std::string name);
    ButtonAction(const ButtonAction&) = delete;
    ButtonAction& operator=(const ButtonAction&) = delete;

    const std::string& name() const { return name_; }

    // Bindings are kept in the order added; adding the same binding twice keeps one.
    void AddDefaultBinding(Key key);
    void AddDefaultBinding(PadControl control);
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    // This frame.
    bool IsPressed() const { return held_; }
    bool WasPressed() const { return wentDown_; }
    bool WasReleased() const { return wentUp_; }
    float Value() const { return value_; }

    // The frame's reading, given by the action set: the bindings' value and whether any of
    // them went down since the last frame.
    void Update(float value, bool anyWentDown);
    // Back to rest without reporting a release.
    void Reset();

private:
    void Add(InputBinding binding);

    std::string name_;
    std::vector<InputBinding> bindings_;
    float value_ = 0.0f;
    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
};

}  // namespace kestrune::plat
