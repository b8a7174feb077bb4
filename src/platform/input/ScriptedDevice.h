#pragma once
// A pad driven by a script, for tests and headless runs. Steps are given per engine frame:
// presses, releases, control values and stick positions of this pad, keys of the keyboard,
// touches of the touchscreen, unplugging or plugging the pad in, and whether a touch screen is
// present. The steps of frame N are applied at the start of frame N's input poll (the first
// frame an engine runs is frame 1); steps given for a frame already past apply at the next poll,
// never silently dropped.
//
//   auto& pad = *input.AddScriptedDevice("pad");
//   pad.At(3).Press(PadControl::Action1);
//   pad.At(5).Release(PadControl::Action1).Stick(Stick::Left, {1, 0});
//   pad.Next().TouchBegin(7, {100, 200});
#include <cstdint>
#include <vector>

#include "platform/input/Gamepad.h"
#include "platform/input/Key.h"

namespace kestrune::plat {

class ScriptedDevice : public Gamepad {
public:
    class Frame {
    public:
        Frame& Press(PadControl control) { return Value(control, 1.0f); }
        Frame& Release(PadControl control) { return Value(control, 0.0f); }
        Frame& Value(PadControl control, float value);
        Frame& Stick(plat::Stick stick, Vector2 value);
        Frame& PressKey(Key key);
        Frame& ReleaseKey(Key key);
        Frame& TouchBegin(int64_t fingerId, Vector2 position);
        Frame& TouchMove(int64_t fingerId, Vector2 position);
        Frame& TouchEnd(int64_t fingerId, Vector2 position);
        Frame& TouchCancel(int64_t fingerId);
        Frame& Detach();
        Frame& Attach();
        // The machine has a touch screen from this frame on (or not).
        Frame& TouchScreen(bool present);

    private:
        friend class ScriptedDevice;
        Frame(ScriptedDevice& device, uint64_t frame) : device_(&device), frame_(frame) {}
        ScriptedDevice* device_;
        uint64_t frame_;
    };

    ScriptedDevice(InputSystem& input, std::string name);

    Frame At(uint64_t frame) { return Frame(*this, frame); }
    // `ahead` frames after the engine's current one (1: the next frame to run).
    Frame Next(uint64_t ahead = 1);
    // Every step given so far has been applied.
    bool finished() const { return next_ == steps_.size(); }

protected:
    void Feed(uint64_t frame) override;

private:
    enum class Op : uint8_t {
        Value, Stick, KeyDown, KeyUp, TouchBegin, TouchMove, TouchEnd, TouchCancel, Detach, Attach, TouchScreen
    };
    struct Step {
        uint64_t frame = 0;
        Op op = Op::Value;
        PadControl control = PadControl::Action1;
        plat::Stick stick = plat::Stick::Left;
        Key key = Key::None;
        int64_t finger = 0;
        float value = 0.0f;
        Vector2 vector{};
    };
    void Add(Step step);
    void Apply(const Step& step);

    InputSystem* input_;
    std::vector<Step> steps_;  // by frame, in the order given within a frame
    size_t next_ = 0;
};

}  // namespace kestrune::plat
